#pragma once
// A particle effect headless: whether it plays, and how often it was started.
#include "platform/engine/GameObject.h"

class ParticleSystem : public Behaviour {
 public:
  bool loop = true;  // the main module's looping switch
  void Play() {
    playing_ = true;
    playCount_++;
  }
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_ && gameObject().activeInHierarchy(); }
  int playCount() const { return playCount_; }

 private:
  bool playing_ = false;
  int playCount_ = 0;
};
