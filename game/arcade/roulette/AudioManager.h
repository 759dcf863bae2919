#pragma once
// The table's sounds: a pool of sources taken in turn, the music, and the settings that
// the menu's slider and toggles change. Sounds by number: 0 win, 1 ball bounce, 2 wheel
// spin (the auxiliary sound, stopped when the ball settles), 3 chips.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/media/AudioSource.h"

class SceneRoulette;

struct AudioEvent {
  AudioClip clip;
  std::string mixerGroup;
  float volume = 1;
  float pitch = 1;
  bool loop = false;

  void PlayIn(AudioSource& source) const { PlayIn(source, volume); }
  void PlayIn(AudioSource& source, float atVolume) const;
};

class AudioManager : public Behaviour {
 public:
  static inline Ref<AudioManager> _Instance;
  static inline float MusicVolume = 1;
  static inline float SoundVolume = 1;

  int maxAudioSourcePool = 15;
  std::vector<AudioEvent> audioEvent;
  std::vector<Ref<AudioSource>> AudioSourcePool;
  Ref<AudioSource> AudioSourceBGM;
  Ref<AudioSource> auxiliarAS;
  Ref<SceneRoulette> scene;

  void Awake() override;
  void Start() override;

  static void SoundPlay(int i);
  static void StopAuxiliar();
  static void MusicPlay();
  static bool MusicIsPlaying();
  static void MusicStop();
  // Plays sound `i` after `delay` game seconds (at once for no delay to speak of).
  void SoundPlayDelayed(int i, float delay);
  void ChangeVolume(float volume);
  void ToggleVolumeSlider(bool shown);
  void ToggleSound(bool muted);

 private:
  Routine PlayLater(int i, float delay);
};
