#pragma once
// Game classes register how their static fields start, so that a fresh engine (a test,
// or the runner's restart) begins from a fresh process state, as a relaunched game would.
//
//   static const bool registered = StaticState::Register([] { isCarOn = false; });
#include <functional>

class StaticState {
 public:
  static bool Register(std::function<void()> reset);
  static void ResetAll();
};
