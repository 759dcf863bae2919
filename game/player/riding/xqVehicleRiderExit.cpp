// The ways a ride ends: an animated exit through the door the rider came in by, an instant
// exit, an ejection as a ragdoll when the vehicle is too fast, and an interruption from any
// state. The last step hands the world back to walking.
#include "game/player/riding/xqCharacterLayers.h"
#include "game/player/riding/xqVehicleAssistant.h"
#include "game/player/riding/xqVehicleRider.h"
#include "game/world/GamePlayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace com::kestrun::games {

namespace {
// Drops the height of a vector: (3, 4, 0) becomes (3, 0, 0). The result is not of unit length, so
// callers that need a direction normalise it themselves.
Vector3 Horizontal(Vector3 v) { return {v.x, 0, v.z}; }

// The rider stands free of the vehicle, upright, facing where it faced.
void StandFree(Transform& node) {
  // The second argument keeps the world pose, so the rider stays where the seat had it instead of
  // jumping when the parent goes.
  node.SetParent(nullptr, true);
  Vector3 forward = Horizontal(node.forward());
  // A node that faces straight up or down has almost no horizontal heading. Below a length of
  // 0.001 (1e-6 squared) its rotation is left alone, because normalising such a vector gives no
  // usable direction.
  if (forward.sqrMagnitude() > 1e-6f) node.SetRotation(Quaternion::LookRotation(forward.normalized()));
}
}  // namespace

void xqVehicleRider::ExitInput() {
  if (exitInput.GetButtonDown()) ExitVehicle();
}

void xqVehicleRider::ExitVehicle() {
  // Leaving starts from the seated state alone, so a second press during the exit animation does
  // nothing.
  if (VehicleRiderState() != VehicleRidingState::Riding || lockInput) return;
  xqThirdPersonController* m = motor();
  // Always checked, so the exit pose is fresh and the warnings appear even before an ejection.
  bool canExit = ExitEntryCondition(m ? m->colliderRadius : 0.3f, m ? m->colliderHeight : 1.8f);
  xqVehicleAssistant* vehicle = vehicleAssistant.get();
  // The ejection is tested before canExit, so a fast vehicle throws its rider out even when the
  // exit point is blocked. With a minimum of 10, a speed of 10 already ejects and 9.9 takes the
  // animated way.
  if (useForceExitRagdoll && vehicle && vehicle->Speed() >= minForceExitVehicleSpeed) {
    Vector3 direction;
    xqVehicleEntry* entry = vehicleEntry();
    // The push points from the rider to the exit point, level with the ground. A point 1 to the
    // left and 0.5 higher gives a unit vector straight to the left.
    if (GameObject* point = entry ? entry->exitCheckPoint.get() : nullptr)
      direction = Horizontal(point->transform().position() - transform().position()).normalized();
    Damage damage = forceExitDamage;
    damage.sender = &vehicle->gameObject();
    damage.activeRagdoll = true;
    ExitByRagdoll(damage, direction, exitRagdollForce);
    Debug::Log("Car Exit 1");
  } else if (canExit) {
    ExitEntry(true);
    Debug::Log("Car Exit 2");
  }
}

// Fills exitPosition and exitRotation as a side effect, and only when it returns true. After a
// refusal both keep the values of an earlier check, so they may be used only after a success.
bool xqVehicleRider::ExitEntryCondition(float colliderRadius, float colliderHeight) {
  xqVehicleAssistant* vehicle = vehicleAssistant.get();
  if (!vehicle || !vehicle->ExitEntryCondition()) return false;
  xqVehicleEntry* entry = vehicleEntry();
  GameObject* point = entry ? entry->exitCheckPoint.get() : nullptr;
  if (!point) {
    if (debugMode) Debug::LogWarning("[QXT-VehicleRider]There is no ground detected");
    return false;
  }
  Vector3 position = transform().position();
  Vector3 toPoint = point->transform().position() - position;
  float distance = toPoint.magnitude();
  // Flattened after normalising, so direction * distance is exactly the horizontal part of the
  // offset. For an offset of (3, 4, 0) the distance is 5, the direction (0.6, 0, 0) and the exit
  // point 3 along x, at the rider's own height.
  Vector3 direction = Horizontal(toPoint.normalized());
  Vector3 exitPoint = position + direction * distance;
  // A cast that starts inside a wall reports it: a wall around the exit point is an obstacle.
  RaycastHit hit;
  // An exit point straight above or below the rider leaves no horizontal direction, and the cast
  // needs one, so it goes down instead.
  Vector3 castDirection = direction.sqrMagnitude() > 1e-6f ? direction : Vector3::down();
  if (Physics::SphereCast(exitPoint, colliderRadius, castDirection, hit, 0.01f, exitObstacleLayerMask,
                          QueryTriggerInteraction::Ignore)) {
    if (debugMode) Debug::LogWarning("[QXT-VehicleRider]There is an obstacle on the Exit point");
    return false;
  }
  // Starts one collider height above the exit point, so ground somewhat higher than the rider's
  // origin is still found. The ray has no end, so ground far below counts as well.
  if (!Physics::Raycast(exitPoint + Vector3::up() * colliderHeight, Vector3::down(), hit, Physics::Infinity,
                        exitGroundLayerMask, QueryTriggerInteraction::Ignore)) {
    if (debugMode) Debug::LogWarning("[QXT-VehicleRider]There is no ground detected");
    return false;
  }
  // The ray has overwritten the hit of the sphere cast, so this is the point on the ground.
  exitPosition = hit.point;
  Vector3 facing = Horizontal(point->transform().forward());
  exitRotation = facing.sqrMagnitude() > 1e-6f ? Quaternion::LookRotation(facing.normalized()) : transform().rotation();
  return true;
}

// Both kinds of exit begin alike: the rider is detached and its capsule switched off, so that it
// does not collide with the vehicle it is still inside. RestoreCharacter switches the capsule on
// again.
void xqVehicleRider::ExitEntry(bool useAnimation) {
  if (VehicleRiderState() != VehicleRidingState::Riding) return;
  StandFree(transform());
  SetCapsuleEnable(capsule(), false);
  if (isPlayer) OnStartRiderExit.Invoke();
  Debug::Log("Car Exit 4");
  if (!useAnimation) {
    // The instant exit leaves the rider at the vehicle's own position and ends the ride in the
    // same call, without passing through the Exit state.
    if (Transform* vehicle = VehicleNode()) transform().SetPosition(vehicle->position());
    ExitActionState(false);
    Debug::Log("Car Exit 1");
    return;
  }
  VehicleEntrySeat* seat = Seat();
  // On a multi-seat vehicle the action is stretched to the seat's duration: 2 seconds play at
  // speed 0.5. The test for a positive duration also prevents a division by zero.
  SetAnimationSpeed(IsMultiSeat() && seat && seat->duration > 0 ? 1 / seat->duration : 1);
  SetVehicleRiderState(VehicleRidingState::Exit);
  xqVehicleAssistant* vehicle = vehicleAssistant.get();
  if (vehicle) vehicle->ExitEntry(vehicleEntry(), this);
  // These locks, and the motor's below, hold through the animation. RestoreCharacter lifts them
  // when the ride ends or is interrupted.
  if (xqThirdPersonInput* input = tpInput()) {
    input->SetLockBasicInput(true);
    input->SetLockMoveInput(true);
  }
  if (xqThirdPersonController* m = motor()) {
    m->lockMovement = true;
    m->lockRotation = true;
  }
  if (xqThirdPersonCamera* camera = xqThirdPersonCamera::Instance(); camera && vehicle)
    camera->ChangeState(vehicle->boardingCameraState, true);
  PlayAction(ExitMatchTarget(), seat ? ToString(seat->exitAnimation) : ToString(ExitAnimation::None));
  Debug::Log("Car Exit 5");
}

void xqVehicleRider::ExitActionState(bool) {
  // Makes the end of a ride happen once: a repeated call finds the flag cleared and neither
  // notifies the vehicle nor hands over to walking again.
  if (!isOnAction) return;
  isOnAction = false;
  // The vehicle is told while the rider still holds its entry, so this must stay ahead of dropping
  // the reference and of ClearEntry.
  if (xqVehicleAssistant* vehicle = vehicleAssistant.get()) {
    vehicle->SetVehicleCameraController(this, false);
    vehicle->ExitActionState(vehicleEntry(), this);
  }
  vehicleAssistant = nullptr;
  RestoreCharacter();
  Debug::Log("Car Exit 1");
  SetVehicleRiderState(VehicleRidingState::None);
  SetVehicleRidingModeState(VehicleRidingMode::None);
  ClearEntry();
  // Listeners find the rider already restored, with no vehicle, no entry and both states at None.
  OnFinishAction.Invoke();
  HandOverToFoot();
}

void xqVehicleRider::ExitByRagdoll(const Damage& damage, Vector3 direction, float force) {
  // Has to come first: it makes the body non-kinematic and rewrites its velocity, which would
  // alter a throw set earlier.
  Interrupt();
  SetRigidbodyVelocity(direction * force);
  ApplyDamage(&gameObject(), damage);
  HandOverToFoot();
  Debug::Log("Car Exit 3");
}

// Unlike the regular exit it tests no state, and it does not hand over to walking. That step is
// left to the caller, as in ExitByRagdoll.
void xqVehicleRider::Interrupt() {
  isOnAction = false;
  xqVehicleAssistant* vehicle = vehicleAssistant.get();
  // The velocity is copied before the vehicle is told and its reference dropped, since nothing
  // leads back to its body afterwards.
  Rigidbody* vehicleBody = vehicle ? vehicle->rb() : nullptr;
  bool carry = applyVehicleSpeedOnExit && vehicleBody;
  Vector3 vehicleVelocity = carry ? vehicleBody->velocity() : Vector3{};
  if (vehicle) vehicle->Interrupt(this);
  vehicleAssistant = nullptr;
  StandFree(transform());
  RestoreCharacter();
  // Restoring the motor zeroes the vertical speed; the vehicle's way along stays.
  if (carry) SetRigidbodyVelocity(Horizontal(vehicleVelocity));
  SetVehicleRiderState(VehicleRidingState::None);
  SetVehicleRidingModeState(VehicleRidingMode::None);
  ClearEntry();
  hasInterrupted = true;
  OnInterruptedAction.Invoke();
}

// Shared by the regular end and the interruption. Each part of the character is optional, and a
// missing one is skipped without stopping the rest.
void xqVehicleRider::RestoreCharacter() {
  SetAnimationSpeed(1);
  xqThirdPersonController* m = motor();
  if (m) {
    m->isCrouching = false;
    m->isGrounded = true;
    m->isJumping = false;
    m->isSprinting = false;
    m->ResetInputAnimatorParameters();
    m->disableCheckGround = false;
    m->disableAnimations = false;
    m->lockMovement = false;
    m->lockRotation = false;
  }
  if (xqThirdPersonInput* input = tpInput()) {
    input->SetLockBasicInput(false);
    input->SetLockMoveInput(false);
  }
  if (Rigidbody* body = GetComponent<Rigidbody>()) {
    body->SetUseGravity(true);
    // Comes before the velocity is written, because a kinematic body does not take one.
    body->SetIsKinematic(false);
    body->SetVelocity(Horizontal(body->velocity()));
  }
  if (HeadTrack* head = headTrack_.get()) head->bodyWeight = oldHeadTrackBodyWeight_;
  // The capsule gets the motor's standing size while it is still off, so it never touches the
  // world in its riding shape.
  if (m) SetCapsuleCollider(capsule(), m->colliderHeight, m->colliderCenter);
  SetCapsuleEnable(capsule(), true);
  if (xqThirdPersonCamera* camera = xqThirdPersonCamera::Instance()) {
    camera->ResetState();
    camera->lockCamera = false;
  }
}

void xqVehicleRider::ClearEntry() {
  // The entry is cleared through the rider's reference, so this must run before that reference is
  // set to null.
  if (xqVehicleEntry* entry = vehicleEntry()) VehicleEntryExtension::Clear(entry);
  SetVehicleEntry(nullptr, nullptr);
}

void xqVehicleRider::HandOverToFoot() {
  GamePlayManager* hub = GamePlayManager::Instance.get();
  if (!hub) return;
  // Cleared ahead of the switch, so whatever the switch runs already sees the player on foot.
  // Without a hub the flag keeps its value.
  GamePlayManager::isCarOn = false;
  hub->QXT_Switch();
  Debug::Log("Exit Active 2");
}

}  // namespace com::kestrun::games
