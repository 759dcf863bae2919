/*
 * Lets an animator state change the time scale or play a sound: each of the three state callbacks
 * checks triggerType, and the matching one calls Act, which the subclass routes to SetTimeScale or
 * PlayClip.
 */
#include "game/player/riding/xqStateMachineBehaviours.h"

#include <cmath>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace com::kestrun::games {

void xqTimedActionSMB::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  hasTriggered = false;  // a new visit arms the timed action again
  if (triggerType == TriggerType::EnterState) Act(animator);
}

void xqTimedActionSMB::OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) {
  if (triggerType != TriggerType::NormalizedTime || hasTriggered) return;
  // The whole part of info.normalizedTime counts finished loops, so 2.6 is 0.6 into the third loop
  // and passes a threshold of 0.5; a threshold of 1 is never reached.
  if (std::fmod(info.normalizedTime, 1.0f) < normalizedTime) return;
  hasTriggered = true;
  Act(animator);
}

void xqTimedActionSMB::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
  if (triggerType == TriggerType::ExitState) Act(animator);
}

void xqTimeScaleSMB::SetTimeScale() { Time::SetTimeScale(targetTimeScale); }

void xqTriggerSoundSMB::PlayClip(Animator& animator) {
  if (!audioSourceTemplate || clipList.empty()) return;
  if (!audioSourceObject)
    audioSourceObject =
        Object::Instantiate(audioSourceTemplate, animator.transform().position(), Quaternion::identity());
  AudioSource* source = audioSourceObject ? audioSourceObject->GetComponent<AudioSource>() : nullptr;
  if (!source) return;
  // A range of 0.2 gives a pitch between 0.8 and 1.2.
  source->pitch = Random::Range(1 - randomPitchRange, 1 + randomPitchRange);
  source->PlayOneShot(clipList[static_cast<size_t>(Random::Range(0, static_cast<int>(clipList.size())))]);
}

}  // namespace com::kestrun::games
