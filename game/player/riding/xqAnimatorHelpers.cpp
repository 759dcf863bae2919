/*
 * Hashes the animator parameter names once for all callers and passes cross-fade records on to the
 * animator.
 */
#include "game/player/riding/xqAnimatorHelpers.h"

#include "platform/animation/Animator.h"

namespace com::kestrun::games {

const xqAnimatorParameters& xqAnimatorParameters::Hashes() {
  // The values fill the struct by position, so their order must match the field order in
  // xqAnimatorParameters; two swapped entries would still compile, yet set the wrong parameters.
  static const xqAnimatorParameters hashes{
      Animator::StringToHash("AnimationSpeed"),     Animator::StringToHash("HorizontalInput"),
      Animator::StringToHash("VerticalInput"),      Animator::StringToHash("MoveSet_ID"),
      Animator::StringToHash("HorizontalVelocity"), Animator::StringToHash("IgnoreFalling"),
      Animator::StringToHash("IgnoreGravity"),      Animator::StringToHash("FlipAnimation")};
  return hashes;
}

void xqCrossFadeExtension::CrossFade(Animator& animator, const xqCrossFadeData& data) {
  animator.CrossFade(data.stateName, data.transitionDuration, data.layer, data.timeOffset);
}

void xqCrossFadeExtension::CrossFadeInFixedTime(Animator& animator, const xqCrossFadeData& data) {
  animator.CrossFadeInFixedTime(data.stateName, data.transitionDuration, data.layer, data.timeOffset);
}

}  // namespace com::kestrun::games
