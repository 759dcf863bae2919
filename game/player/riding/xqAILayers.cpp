/*
 * At start, finds the ragdoll that decides whether an AI counts as ragdolled, and hands its
 * shooter manager the weapons it carries under its hand bones.
 */
#include "game/player/riding/xqAILayers.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace com::kestrun::games {

void xqControlAI::Start() {
  ControlAI<xqAIMotor>::Start();
  ragdoll = GetComponent<Ragdoll>();
}

bool xqControlAI::IsRagdolled() const {
  Ragdoll* r = ragdoll.get();
  return r && r->isActive();
}

namespace {
ShooterWeapon* WeaponUnder(Animator& animator, HumanBodyBones bone) {
  Transform* hand = animator.GetBoneTransform(bone);
  return hand ? hand->gameObject().GetComponentInChildren<ShooterWeapon>(true) : nullptr;
}
}  // namespace

void xqAIShooterManager::Init() {
  if (Animator* animator = GetComponent<Animator>()) {
    rWeapon = WeaponUnder(*animator, HumanBodyBones::RightHand);
    lWeapon = WeaponUnder(*animator, HumanBodyBones::LeftHand);
  }
  // The own tag is added only when missing, so calling Init again leaves no duplicate.
  if (std::find(ignoreTags.begin(), ignoreTags.end(), tag()) == ignoreTags.end()) ignoreTags.push_back(tag());
}

}  // namespace com::kestrun::games
