/*
 * Tracks playback as flags and a counter, with no sound produced. Each source holds its own flags,
 * while the listener's pause and volume belong to the current engine's MediaState, which
 * isPlaying() also consults. Once started, a source keeps playing_ set until Stop().
 */
#include "platform/media/AudioSource.h"

#include "platform/engine/Math.h"
#include "platform/media/MediaState.h"

void AudioSource::SetVolume(float v) { volume_ = Mathf::Clamp01(v); }

void AudioSource::Play() {
  playing_ = true;
  paused_ = false;
  playCount_++;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
}

// Pausing a stopped source does nothing, so paused_ is set only while playing_ is.
void AudioSource::Pause() { paused_ = playing_; }
void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return playing_ && !paused_ && !AudioListener::pause(); }

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
  // Leaves playing_ alone: a one-shot on a stopped source does not make isPlaying() true.
  lastOneShot_ = oneShot;
  playCount_++;
}

void AudioSource::OnEnable() {
  // Starts with the first enable only, as a source placed in a scene does.
  if (playOnAwake && !startedOnEnable_ && clip) Play();
  // Set even if nothing played, so a clip assigned later does not start on a second enable.
  startedOnEnable_ = true;
}

bool AudioListener::pause() { return MediaState::Of(Engine::Current()).audioPaused; }
void AudioListener::SetPause(bool paused) { MediaState::Of(Engine::Current()).audioPaused = paused; }
float AudioListener::volume() { return MediaState::Of(Engine::Current()).audioVolume; }
void AudioListener::SetVolume(float v) { MediaState::Of(Engine::Current()).audioVolume = Mathf::Clamp01(v); }
