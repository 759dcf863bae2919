#pragma once
// The riding module's animator helpers: the hashes of the parameters it sets, and cross-fades
// described by a record.
#include <string>

class Animator;

namespace com::kestrun::games {

struct xqAnimatorParameters {
  int AnimationSpeed, HorizontalInput, VerticalInput, MoveSet_ID, HorizontalVelocity, IgnoreFalling, IgnoreGravity,
      FlipAnimation;
  // Computed once, the first time they are asked for.
  static const xqAnimatorParameters& Hashes();
};

struct xqCrossFadeData {
  std::string stateName;
  int layer = 0;
  float timeOffset = 0;
  float transitionDuration = 0;
};

struct xqCrossFadeExtension {
  // Over `transitionDuration` of the state's length.
  static void CrossFade(Animator& animator, const xqCrossFadeData& data);
  // Over `transitionDuration` seconds.
  static void CrossFadeInFixedTime(Animator& animator, const xqCrossFadeData& data);
};

}  // namespace com::kestrun::games
