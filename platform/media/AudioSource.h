#pragma once
// Audio headless: sources keep what they would play, at what volume, and whether they
// play; the listener can pause everything at once.
#include <string>

#include "platform/engine/Component.h"

struct AudioClip {
  std::string name;
  float length = 0;
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AudioClip&) const = default;
};

class AudioSource : public Behaviour {
 public:
  AudioClip clip;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  float pitch = 1;

  float volume() const { return volume_; }
  void SetVolume(float v);  // clamped to 0..1
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Playing and neither paused itself nor silenced by the listener's pause.
  bool isPlaying() const;
  // The clip played once over the source's clip; kept as the last one-shot.
  void PlayOneShot(const AudioClip& oneShot);
  const AudioClip& lastOneShot() const { return lastOneShot_; }
  int playCount() const { return playCount_; }

  void OnEnable() override;

 private:
  float volume_ = 1;
  bool playing_ = false;
  bool paused_ = false;
  bool startedOnEnable_ = false;
  int playCount_ = 0;
  AudioClip lastOneShot_;
};

class AudioListener {
 public:
  // Pauses or resumes every source of the game.
  static bool pause();
  static void SetPause(bool paused);
  static float volume();
  static void SetVolume(float v);
};
