/*
 * Plays clips through one audio source: the overloads that take a clip end in the four-argument
 * Play, which does nothing without a source.
 */
#include "game/player/riding/xqAudioPlayer.h"

#include "platform/engine/Random.h"

namespace com::kestrun::games {

// A range of 0.2 gives a pitch from 0.8 to 1.2, and a range of 0 gives exactly 1.
float xqAudioPlayer::RandomPitch(float range) { return Random::Range(1 - range, 1 + range); }

void xqAudioPlayer::Play(const AudioClip& clip) { Play(clip, RandomPitch(pitchRange), loop, volume); }

// The second argument is a spread around 1 here, while the four-argument overload takes the pitch
// itself.
void xqAudioPlayer::Play(const AudioClip& clip, float pitchRange_, float volume_) {
  Play(clip, RandomPitch(pitchRange_), loop, volume_);
}

void xqAudioPlayer::Play(const AudioClip& clip, float pitch, bool loop_, float volume_) {
  AudioSource* source = Source.get();
  if (!source) return;
  source->clip = clip;
  source->pitch = pitch;
  source->loop = loop_;
  source->SetVolume(volume_);
  source->Play();
}

void xqAudioPlayer::StopAudio() {
  if (Source) Source->Stop();
}

void xqAudioClipPlayer::Play() {
  if (Source && clip) Play(clip);
}

void xqAudioClipListPlayer::Play() {
  if (!Source || !audioClipList || audioClipList->list.empty()) return;
  const auto& list = audioClipList->list;
  // The integer Range must leave out its upper bound: three clips give index 0, 1 or 2.
  Play(list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))]);
}

void xqAudioClipListPlayer::PlayRandom(const std::vector<AudioClip>& clips, bool loop_, float pitchRange_,
                                       float volume_) {
  if (clips.empty()) return;
  const AudioClip& clip = clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
  Play(clip, RandomPitch(pitchRange_), loop_, volume_);
}

}  // namespace com::kestrun::games
