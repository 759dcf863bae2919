/*
 * Plays numbered sounds through a fixed pool of sources and runs the music on a source of its own.
 * Awake publishes the instance and fills the pool; the static calls go through that instance and
 * do nothing without one. The two volumes are static, so they outlast the manager and apply again
 * on the next visit.
 */
#include "game/arcade/roulette/AudioManager.h"

#include "game/arcade/roulette/SceneRoulette.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void AudioEvent::PlayIn(AudioSource& source, float atVolume) const {
  source.clip = clip;
  source.pitch = pitch;
  source.loop = loop;
  source.outputAudioMixerGroup = mixerGroup;
  source.SetVolume(atVolume);
  source.Play();
}

void AudioManager::Awake() {
  _Instance = this;
  for (int i = 0; i < maxAudioSourcePool; ++i) {
    AudioSource* s = gameObject().AddComponent<AudioSource>();
    s->loop = false;
    AudioSourcePool.push_back(s);
  }
}

void AudioManager::Start() {
  MusicPlay();
  SceneRoulette* table = scene.get();
  if (!table) return;
  // The listeners hold a Ref instead of a bare pointer, so a toggle that outlives the manager
  // finds null and does nothing.
  if (Toggle* music = table->musicToggle.get())
    music->onValueChanged.AddListener([self = Ref<AudioManager>(this)](bool on) {
      if (AudioManager* m = self.get()) m->ToggleVolumeSlider(on);
    });
  if (Toggle* sound = table->soundToggle.get())
    sound->onValueChanged.AddListener([self = Ref<AudioManager>(this)](bool on) {
      if (AudioManager* m = self.get()) m->ToggleSound(on);
    });
}

// Sound i goes to the source that was used longest ago. With a pool of 15, the sixteenth sound
// takes over the source of the first, whether or not that one has finished.
void AudioManager::SoundPlay(int i) {
  AudioManager* m = _Instance.get();
  if (!m || m->AudioSourcePool.empty()) return;
  if (i < 0 || i >= static_cast<int>(m->audioEvent.size())) {
    Debug::LogWarning("No sound number " + std::to_string(i));
    return;
  }
  // The sources take turns: the first goes to the back.
  Ref<AudioSource> source = m->AudioSourcePool.front();
  m->AudioSourcePool.erase(m->AudioSourcePool.begin());
  m->AudioSourcePool.push_back(source);
  // The wheel's source is remembered so that StopAuxiliar and ToggleSound can reach it while it
  // plays.
  if (i == 2) m->auxiliarAS = source;
  const AudioEvent& e = m->audioEvent[static_cast<size_t>(i)];
  // The shared SoundVolume is passed here, so the event's own volume plays no part; 0 starts the
  // sound silent.
  if (AudioSource* s = source.get(); s && e.clip) e.PlayIn(*s, SoundVolume);
}

void AudioManager::StopAuxiliar() {
  if (AudioManager* m = _Instance.get())
    if (AudioSource* s = m->auxiliarAS.get()) s->Stop();
}

void AudioManager::MusicPlay() {
  AudioManager* m = _Instance.get();
  // Music at volume 0 is not started at all.
  if (!m || MusicVolume == 0) return;
  if (AudioSource* bgm = m->AudioSourceBGM.get()) {
    bgm->SetVolume(MusicVolume);
    bgm->Play();
  }
}

bool AudioManager::MusicIsPlaying() {
  AudioManager* m = _Instance.get();
  AudioSource* bgm = m ? m->AudioSourceBGM.get() : nullptr;
  return bgm && bgm->isPlaying();
}

void AudioManager::MusicStop() {
  if (AudioManager* m = _Instance.get())
    if (AudioSource* bgm = m->AudioSourceBGM.get()) bgm->Stop();
}

void AudioManager::SoundPlayDelayed(int i, float delay) {
  // The short cut also covers negative delays and spares a coroutine.
  if (delay <= 0.0001f) SoundPlay(i);
  else StartCoroutine(PlayLater(i, delay));
}

Routine AudioManager::PlayLater(int i, float delay) {
  co_await WaitForSeconds{delay};
  SoundPlay(i);
}

void AudioManager::ChangeVolume(float volume) {
  MusicVolume = volume;
  if (AudioSource* bgm = AudioSourceBGM.get()) bgm->SetVolume(volume);
}

void AudioManager::ToggleVolumeSlider(bool shown) {
  if (SceneRoulette* table = scene.get())
    if (Slider* s = table->volumeSlider.get()) s->gameObject().SetActive(shown);
}

// On mutes: the toggle reads "sound off".
void AudioManager::ToggleSound(bool muted) {
  SoundVolume = muted ? 0.0f : 1.0f;
  // Only the auxiliary sound is changed while it plays; other sounds take the new volume when they
  // next start.
  if (AudioSource* aux = auxiliarAS.get()) aux->SetVolume(SoundVolume);
}
