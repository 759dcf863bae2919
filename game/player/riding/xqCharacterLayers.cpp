/*
 * Adds riding rules to the character's motor, animator, controller, input and camera. The motor
 * finds its rider in Start, and its capsule and fall checks then ask that rider whether a vehicle
 * is in use. Fall damage is worked out from heights remembered between calls, so the check has to
 * run both in the air and on landing.
 */
#include "game/player/riding/xqCharacterLayers.h"

#include <algorithm>

#include "game/player/riding/xqAnimatorHelpers.h"
#include "game/player/riding/xqVehicleAssistant.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/physics/Rigidbody.h"

namespace com::kestrun::games {

void xqHealthController::ChangeMaxHealth(float value) {
  HealthController::ChangeMaxHealth(value);
  onChangeMaxHealth.Invoke(value);
}

void xqThirdPersonMotor::Start() {
  ThirdPersonMotor<xqCharacter>::Start();
  qxtVehicleRider = GetComponent<xqVehicleRider>();
}

void xqThirdPersonMotor::ControlCapsuleHeight() {
  if (IsVehicleRiderOnAction()) return;
  ThirdPersonControl::ControlCapsuleHeight();
}

void xqThirdPersonMotor::QXTCheckFallDamage() {
  // The falling switch lives in a class derived from this motor, so it is reached by a cast that
  // gives null for other motors.
  auto* controller = dynamic_cast<xqThirdPersonController*>(this);
  float y = transform().position().y;
  if (IsVehicleRiderOnAction() || (controller && controller->IgnoreFalling()) || isDead()) {
    // Forgetting the fall here means that height gained before or during a ride is not charged
    // after it.
    airborne_ = false;
    return;
  }
  if (!isGrounded) {
    // The first airborne call starts from the present height and later ones keep the highest, so a
    // jump's peak counts too.
    fallTop_ = airborne_ ? std::max(fallTop_, y) : y;
    airborne_ = true;
    return;
  }
  if (!airborne_) return;
  airborne_ = false;
  // Landing at 4 from a top of 12 is a fall of 8. With the defaults, 3 metres lie beyond the
  // minimum of 5 and cost 30 damage.
  float height = fallTop_ - y;
  if (height <= fallDamageMinHeight) return;
  Damage damage;
  damage.damageValue = (height - fallDamageMinHeight) * fallDamagePerMetre;
  damage.sender = &gameObject();
  damage.damageType = "fall";
  TakeDamage(damage);
}

VehicleType xqThirdPersonMotor::RidingVehicleType() const {
  xqVehicleAssistant* vehicle = IsVehicleRiderOnAction() ? qxtVehicleRider->vehicleAssistant.get() : nullptr;
  return vehicle ? vehicle->vehicleType : VehicleType::None;
}

void xqThirdPersonMotor::CheckGround() {
  if (!disableCheckGround) ThirdPersonControl::CheckGround();
}

void xqThirdPersonMotor::UpdateAnimator() {
  if (!disableAnimations) ThirdPersonControl::UpdateAnimator();
}

void xqThirdPersonAnimator::ResetInputAnimatorParameters() {
  Animator* a = animator();
  if (!a) return;
  a->SetBool("IsSprinting", false);
  a->SetBool("IsSliding", false);
  a->SetBool("IsCrouching", false);
  a->SetBool("IsGrounded", true);
  a->SetFloat("GroundDistance", 0);
  a->SetFloat("InputHorizontal", 0);
  a->SetFloat("InputVertical", 0);
  a->SetFloat("InputMagnitude", 0);
}

void xqThirdPersonAnimator::DeadAnimation() {
  if (IsCharacterDead()) ThirdPersonAnimator<xqThirdPersonMotor>::DeadAnimation();
}

void xqThirdPersonController::SetIgnoreFalling(bool value) {
  ignoreFalling_ = value;
  if (Animator* a = animator()) a->SetBool(xqAnimatorParameters::Hashes().IgnoreFalling, value);
}

void xqThirdPersonController::SetLockGravity(bool value) {
  lockGravity_ = value;
  if (Rigidbody* b = body()) {
    b->SetUseGravity(!value);
    // Speed is dropped both when locking and when unlocking, so none carries over. A kinematic
    // body is left out because velocity does not drive it.
    if (!b->isKinematic()) b->SetVelocity({});
  }
  SetIgnoreFalling(value);
}

void xqThirdPersonInput::Awake() {
  ThirdPersonInput::Awake();
  if (auto* controller = GetComponent<xqThirdPersonController>()) {
    // Both members are set to the same controller before Init runs on it.
    cc = controller;
    ccOwner = controller;
    controller->Init();
  }
}

bool xqThirdPersonInput::RollConditions() {
  ThirdPersonControl* c = Controller();
  // Stamina must exceed the cost: with a cost of 25, exactly 25 is not enough.
  return c && (!c->isRolling || c->useRollAgain) && c->isGrounded && c->input.sqrMagnitude() > 0 &&
         !c->customAction && c->currentStamina > c->rollStamina && !c->isJumping && !c->isSliding;
}

xqThirdPersonCamera* xqThirdPersonCamera::Instance() {
  // The scene is searched only while the cached reference is empty.
  if (!_instance) _instance = Object::FindObjectOfType<xqThirdPersonCamera>();
  return _instance.get();
}

}  // namespace com::kestrun::games
