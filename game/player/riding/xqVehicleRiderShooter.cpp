/*
 * Carries a character's guns through a ride. Boarding saves the hand IK switches and, if shooting
 * is locked on board, also locks drawing and puts the throwing equipment away; the end of the ride
 * or an interruption undoes this. In between, Update picks the hand adjustment for the gun, and
 * OnAnimatorIK decides in each pass whether hands belong to the wheel or the gun. What is saved at
 * boarding is the state these steps share, so EnterEntry has to run before the others rely on it.
 */
#include "game/player/riding/xqVehicleRiderShooter.h"

#include <algorithm>
#include <typeinfo>

#include "game/player/riding/QXTUtilities.h"
#include "game/player/riding/xqCarAssistantPhysics.h"
#include "game/player/riding/xqCharacterLayers.h"
#include "game/player/riding/xqWeaponLayers.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/thirdperson/Combat.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"

namespace com::kestrun::games {

xqVehicleRiderShooter::xqVehicleRiderShooter()
    : rotationMagnitudeHash(Animator::StringToHash("RotationMagnitude")) {}

float xqVehicleRiderShooter::RotationMagnitude() const {
  Animator* a = animator();
  return a ? a->GetFloat(rotationMagnitudeHash) : 0;
}

void xqVehicleRiderShooter::SetRotationMagnitude(float value) {
  if (Animator* a = animator()) a->SetFloat(rotationMagnitudeHash, value);
}

Vector3 xqVehicleRiderShooter::HeadPoint() const {
  // Measured along the rider's own up axis, so the point leans with a tilted vehicle.
  return transform().position() + transform().up() * ridingCapsuleColliderHeight;
}

Routine xqVehicleRiderShooter::StartRoutine() {
  co_await xqVehicleRiderMelee::StartRoutine();
  if (!IsAvailable()) co_return;
  shooterMeleeInput = dynamic_cast<xqShooterMeleeInput*>(tpInput());
  shooterManager = GetComponent<ShooterManager>();
  drawHideShooterWeapons = GetComponent<xqDrawHideShooterWeapons>();
  throwManager = gameObject().GetComponentInChildren<ThrowManager>(true);
}

bool xqVehicleRiderShooter::HasWeapon() {
  ShooterManager* manager = shooterManager.get();
  if (!manager) return false;
  // A gun counts only while its object is active in the scene, so one that is assigned but hidden
  // does not.
  for (const Ref<ShooterWeapon>& weapon : {manager->rWeapon, manager->lWeapon})
    if (ShooterWeapon* w = weapon.get(); w && w->gameObject().activeInHierarchy()) return true;
  return false;
}

void xqVehicleRiderShooter::Update() {
  xqVehicleRiderMelee::Update();
  if (!isOnAction || VehicleRiderState() != VehicleRidingState::Riding) return;
  // Repeated in each seated frame, so an attack lock lifted elsewhere during the ride is soon
  // back.
  SetLockMeleeInput(true);
  ShooterManager* manager = shooterManager.get();
  if (!manager) return;
  if (!HasWeapon()) {
    manager->ResetCustomHandAdjustmentState();
    return;
  }
  const std::string& state = manager->isAiming ? ikAdjustRidingAiming : ikAdjustRiding;
  // An empty state name leaves the current adjustment as it is.
  if (!state.empty()) manager->SetCustomHandAdjustmentState(state);
}

void xqVehicleRiderShooter::EnterEntry() {
  xqVehicleRiderMelee::EnterEntry();
  if (ShooterManager* manager = shooterManager.get()) {
    // Saved at boarding because OnAnimatorIK overwrites both switches during the ride.
    // RestoreHands puts these values back.
    oldUseLeftIK = manager->useLeftIK;
    oldUseRightIK = manager->useRightIK;
  }
  if (xqDrawHideShooterWeapons* drawHide = drawHideShooterWeapons.get()) {
    if (hideWeaponsWhenEnter && HasWeapon()) drawHide->ForceHideWeapons();
    drawHide->SetLockDrawHideInput(lockShooterWeaponsOnBoard);
  }
  if (ThrowManager* equipment = throwManager.get(); lockShooterWeaponsOnBoard && equipment) {
    // Read before the equipment is switched off, otherwise the remembered value would be false
    // each time.
    oldThrowManagerVisible = equipment->gameObject().activeSelf();
    equipment->gameObject().SetActive(false);
    throwManagerHiddenOnBoard_ = true;
  }
  if (xqShooterMeleeInput* input = shooterMeleeInput.get()) input->SetLockShooterInput(lockShooterWeaponsOnBoard);
}

void xqVehicleRiderShooter::RestoreHands() {
  ShooterManager* manager = shooterManager.get();
  if (!manager) return;
  manager->useLeftIK = oldUseLeftIK;
  manager->useRightIK = oldUseRightIK;
  manager->ResetCustomHandAdjustmentState();
}

void xqVehicleRiderShooter::ExitActionState(bool byRagdoll) {
  if (xqDrawHideShooterWeapons* drawHide = drawHideShooterWeapons.get()) drawHide->SetLockDrawHideInput(false);
  // Only equipment that this ride put away is touched. If it was hidden before boarding, the saved
  // false keeps it hidden.
  if (ThrowManager* equipment = throwManager.get(); equipment && throwManagerHiddenOnBoard_)
    equipment->gameObject().SetActive(oldThrowManagerVisible);
  throwManagerHiddenOnBoard_ = false;
  if (xqShooterMeleeInput* input = shooterMeleeInput.get()) input->SetLockShooterInput(false);
  RestoreHands();
  // The base step comes last because it clears the entry and hands over to walking; by then the
  // guns and hands are back to normal.
  xqVehicleRiderMelee::ExitActionState(byRagdoll);
}

void xqVehicleRiderShooter::Interrupt() {
  // The base runs first here, so listeners to the interruption are called before the gun locks
  // below are lifted.
  xqVehicleRiderMelee::Interrupt();
  // Shown whatever it was before boarding.
  if (ThrowManager* equipment = throwManager.get()) equipment->gameObject().SetActive(true);
  throwManagerHiddenOnBoard_ = false;
  // The gun's draw/hide lock is the ride's too: an ejected rider can draw again.
  if (xqDrawHideShooterWeapons* drawHide = drawHideShooterWeapons.get()) drawHide->SetLockDrawHideInput(false);
  if (xqShooterMeleeInput* input = shooterMeleeInput.get()) input->SetLockAllInput(false);
  RestoreHands();
}

bool xqVehicleRiderShooter::SteeringWithWeapon() {
  xqVehicleEntry* entry = vehicleEntry();
  xqVehicleAssistant* vehicle = vehicleAssistant.get();
  // The exact type is compared, so a class derived from xqCarAssistantPhysics does not pass. The
  // match is what makes the static_cast below valid.
  if (!HasWeapon() || !entry || !entry->canDrive || !vehicle || typeid(*vehicle) != typeid(xqCarAssistantPhysics))
    return false;
  CarController* car = static_cast<xqCarAssistantPhysics*>(vehicle)->carController.get();
  return car && !QXTMath::IsCircaZero(car->steerInput);
}

void xqVehicleRiderShooter::OnAnimatorIK(int) {
  Animator* a = animator();
  if (!a || !IsAvailable() || !isOnAction || !vehicleAssistant || !vehicleEntry()) return;
  ShooterManager* manager = shooterManager.get();
  // While a gun is being equipped or reloaded, neither the hand goals nor the IK switches are
  // changed here, which leaves the arms to that animation. The feet are placed regardless.
  if (!manager || (!manager->isEquipping() && !manager->isReloading())) {
    bool steering = SteeringWithWeapon();
    if (manager) {
      // With a gun out and a steer input of 0.4 both switches go off, so the gun's IK does not
      // pull at the hands on the wheel. Once the wheel is centred, the values from boarding
      // return.
      manager->useLeftIK = steering ? false : oldUseLeftIK;
      manager->useRightIK = steering ? false : oldUseRightIK;
    }
    if (lockShooterWeaponsOnBoard && manager && (manager->isShooting || manager->isAiming))
      OnIKHandsShooting(*a);
    else
      OnIKHands(*a);
  }
  OnIKFeet(*a);
}

void xqVehicleRiderShooter::OnIKHandsShooting(Animator& animator) {
  VehicleEntrySeat* seat = Seat();
  xqVehicleEntry* entry = vehicleEntry();
  ShooterManager* manager = shooterManager.get();
  if (!seat || !entry) return;
  bool occupied = seat->seatState == VehicleSeatState::Occupied;
  bool leftHanded = manager && manager->IsLeftWeapon();
  // The hand that does not hold the gun goes to the wheel. With a right-handed gun the driver's
  // left hand gets its seat target and the right one gets null; with a left-handed gun it is the
  // reverse. On a seat that cannot drive, both get null.
  bool leftOnWheel = seat->ikLeftHand && occupied && entry->canDrive && !leftHanded;
  SetGoal(animator, AvatarIKGoal::LeftHand, leftOnWheel ? seat->ikLeftHand.get() : nullptr);
  bool rightOnWheel = seat->ikRightHand && occupied && entry->canDrive && leftHanded;
  SetGoal(animator, AvatarIKGoal::RightHand, rightOnWheel ? seat->ikRightHand.get() : nullptr);
}

void xqVehicleRiderShooter::UpdateHeadTrackAngle() {
  HeadTrack* head = headTrack();
  if (!head) return;
  Vector3 toLook = head->currentLookPosition() - HeadPoint();
  // A look point almost at the head itself gives no direction to take a yaw from, so the last
  // value stays.
  if (toLook.sqrMagnitude() < 1e-6f) return;
  // Both yaws in 0..360, their difference taken as it comes.
  float lookYaw = Quaternion::LookRotation(toLook.normalized()).eulerAngles().y;
  float angle = lookYaw - transform().eulerAngles().y;
  // A look yaw of 100 with the rider at 70 gives 30, which a limit of 25 cuts to 25.
  SetRotationMagnitude(std::clamp(angle, -head->maxAngleY, head->maxAngleY));
}

}  // namespace com::kestrun::games
