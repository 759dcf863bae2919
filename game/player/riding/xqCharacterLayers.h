#pragma once
// The riding module's layers in the character controller's chains: each sits between two of
// the package's classes, so the rider can ask the character whether it is busy with a vehicle,
// switch falling and gravity off while seated, and keep its roll rules.
#include "game/player/riding/xqVehicleRider.h"
#include "platform/engine/Event.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/packages/thirdperson/ThirdPersonController.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"

namespace com::kestrun::games {

class xqHealthController : public HealthController {
 public:
  Event<float> onChangeMaxHealth;
  void ChangeMaxHealth(float value) override;
};

class xqCharacter : public CharacterBase<xqHealthController> {};

class xqThirdPersonMotor : public ThirdPersonMotor<xqCharacter> {
 public:
  Ref<xqVehicleRider> qxtVehicleRider;
  // Switched off by a rider while it boards, rides and leaves.
  bool disableCheckGround = false;
  bool disableAnimations = false;

  void Start() override;
  bool IsVehicleRiderAvailable() const { return qxtVehicleRider && qxtVehicleRider->IsAvailable(); }
  // Boarding, riding or leaving.
  bool IsVehicleRiderOnAction() const { return IsVehicleRiderAvailable() && qxtVehicleRider->isOnAction; }
  VehicleType RidingVehicleType() const;
  // The seated capsule is the rider's: no crouch or roll resizes it while on action.
  void ControlCapsuleHeight() override;

  // A fall from higher than `fallDamageMinHeight` hurts by `fallDamagePerMetre` for each metre
  // beyond it; never while riding or ignoring falling.
  float fallDamageMinHeight = 5;
  float fallDamagePerMetre = 10;
  void CheckFallDamage() override { QXTCheckFallDamage(); }
  void QXTCheckFallDamage();
  void CheckGround() override;
  void UpdateAnimator() override;

 private:
  bool airborne_ = false;
  float fallTop_ = 0;
};

class xqThirdPersonAnimator : public ThirdPersonAnimator<xqThirdPersonMotor> {
 public:
  void ResetInputAnimatorParameters();
  void DeadAnimation() override;
};

class xqThirdPersonController : public ThirdPersonController<xqThirdPersonAnimator> {
 public:
  bool IgnoreFalling() const { return ignoreFalling_; }
  void SetIgnoreFalling(bool value);
  bool LockGravity() const { return lockGravity_; }
  void SetLockGravity(bool value);
  void EnableGravity() { SetLockGravity(false); }
  void DisableGravity() { SetLockGravity(true); }

 private:
  bool ignoreFalling_ = false;
  bool lockGravity_ = false;
};

class xqThirdPersonInput : public ThirdPersonInput {
 public:
  void Awake() override;
  bool RollConditions() override;
};

class xqMeleeCombatInput : public MeleeCombatInput<xqThirdPersonInput> {};
class xqShooterMeleeInput : public ShooterMeleeInput<xqMeleeCombatInput> {};

class xqThirdPersonCamera : public ThirdPersonCamera {
 public:
  static inline Ref<xqThirdPersonCamera> _instance;
  static xqThirdPersonCamera* Instance();
};

struct xqThirdPersonMotorExtension {
  static MovementSpeed DeepCopyMovementSpeed(const MovementSpeed& source) { return source; }
};

}  // namespace com::kestrun::games
