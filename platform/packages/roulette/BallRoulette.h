#pragma once
// The ball: spun, it rolls a few seconds bouncing in the wheel, then settles in a pocket,
// drawn with the engine's random numbers unless a result was scripted.
#include <vector>

#include "platform/engine/Component.h"

class BallRoulette : public Behaviour {
 public:
  float rollTime = 4;      // game seconds
  float bounceEvery = 0.5f;
  bool rolling() const { return rolling_; }
  // -1 before the first spin.
  int lastResult() const { return lastResult_; }

  // The wheel's pockets; -1 or 37 stands for double zero.
  void StartSpin(const std::vector<int>& pockets);

 private:
  Routine Roll(std::vector<int> pockets);
  bool rolling_ = false;
  int lastResult_ = -1;
};
