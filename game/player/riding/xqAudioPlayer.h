#pragma once
// Sound players for the module's templates and animation events: a clip, or a random one
// of a list, at a slightly random pitch.
#include <vector>

#include "game/player/riding/xqStateMachineBehaviours.h"
#include "platform/media/AudioSource.h"

namespace com::kestrun::games {

// A list of clips kept as a data asset.
class xqAudioClipListSO : public xqDataAsset {
 public:
  std::vector<AudioClip> list;
};

class xqAudioPlayer : public Behaviour {
 public:
  Ref<AudioSource> Source;
  float volume = 1;
  float pitchRange = 0.2f;
  bool loop = false;

  virtual void Play() {}
  virtual void Play(const AudioClip& clip);
  virtual void Play(const AudioClip& clip, float pitchRange_, float volume_);
  virtual void Play(const AudioClip& clip, float pitch, bool loop_, float volume_);
  virtual void StopAudio();
  bool IsPlaying() const { return Source && Source->isPlaying(); }

 protected:
  static float RandomPitch(float range);
};

class xqAudioClipPlayer : public xqAudioPlayer {
 public:
  AudioClip clip;
  using xqAudioPlayer::Play;
  void Play() override;
};

class xqAudioClipListPlayer : public xqAudioPlayer {
 public:
  const xqAudioClipListSO* audioClipList = nullptr;  // an asset that outlives the scene
  using xqAudioPlayer::Play;
  void Play() override;
  // Nothing when `clips` is empty.
  void PlayRandom(const std::vector<AudioClip>& clips, bool loop_, float pitchRange_, float volume_);
};

}  // namespace com::kestrun::games
