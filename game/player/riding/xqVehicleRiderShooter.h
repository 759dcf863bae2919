#pragma once
// A rider for characters with guns: it may lock shooting, drawing and throwing on board, keeps
// the hands on the wheel while steering, switches the hands' gun adjustment to its riding
// states and hides the throwing equipment while shooting is locked.
#include <string>

#include "game/player/riding/xqVehicleRiderMelee.h"

class ShooterManager;
class ThrowManager;

namespace com::kestrun::games {

class xqDrawHideShooterWeapons;
class xqShooterMeleeInput;

class xqVehicleRiderShooter : public xqVehicleRiderMelee {
 public:
  xqVehicleRiderShooter();

  // No shooting, drawing or throwing while riding.
  bool lockShooterWeaponsOnBoard = false;
  std::string ikAdjustRiding = "CarRiding";
  std::string ikAdjustRidingAiming = "CarRidingAiming";
  // The shooter manager's hand IK switches as they were at boarding.
  bool oldUseLeftIK = true, oldUseRightIK = true;
  Ref<xqShooterMeleeInput> shooterMeleeInput;
  Ref<ShooterManager> shooterManager;
  Ref<xqDrawHideShooterWeapons> drawHideShooterWeapons;
  // First found among the character's children, hidden ones included.
  Ref<ThrowManager> throwManager;
  bool oldThrowManagerVisible = true;
  int rotationMagnitudeHash = 0;

  // The animator's float "RotationMagnitude".
  virtual float RotationMagnitude() const;
  virtual void SetRotationMagnitude(float value);
  Vector3 HeadPoint() const;

  void Update() override;
  void OnAnimatorIK(int layerIndex) override;
  bool HasWeapon() override;
  void EnterEntry() override;
  void ExitActionState(bool byRagdoll) override;
  void Interrupt() override;
  // With shooting locked on board a rider that aims or shoots holds the gun with the hand it
  // is not in, the other one free.
  virtual void OnIKHandsShooting(Animator& animator);
  // The head's yaw towards where it looks, relative to the rider's, within the tracker's limits.
  virtual void UpdateHeadTrackAngle();

 protected:
  Routine StartRoutine() override;

 private:
  // Whether the seated character steers with a gun drawn: then both hands keep to the wheel.
  bool SteeringWithWeapon();
  void RestoreHands();
  bool throwManagerHiddenOnBoard_ = false;
};

}  // namespace com::kestrun::games
