/*
 * Runs a car as a rideable vehicle. Awake decides whether it is available, Start parks it, and
 * EnterActionState later hands the controller to a driver and the camera to a player. While
 * isOnAction is set, FixedUpdate casts ahead for a crash and Update checks for an overturn, and
 * both throw the riders out through ApplyRagdollForce; otherwise Update holds the brakes.
 * SetVehicleController turns driving on and off, and relies on the originMass that Start reads
 * first.
 */
#include "game/player/riding/xqCarAssistantPhysics.h"

#include <algorithm>

#include "game/player/riding/xqVehicleRider.h"
#include "game/world/GamePlayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/media/Camera.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/carphysics/CarSettings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace com::kestrun::games {

namespace {
constexpr float kKmhPerMs = 3.6f;
}

xqCarAssistantPhysics::xqCarAssistantPhysics() { vehicleType = VehicleType::Car; }

bool xqCarAssistantPhysics::IsGrounded() const {
  return groundCaster.isDetected && groundCaster.distance <= minGroundDistance;
}

void xqCarAssistantPhysics::Awake() {
  xqVehicleAssistant::Awake();
  carController = GetComponent<CarController>();
  // Availability implies that a controller was found, which is why Start can use carController
  // without testing it.
  SetIsAvailable(!GamePlayManager::challangeMode && static_cast<bool>(carController));
}

void xqCarAssistantPhysics::Start() {
  xqVehicleAssistant::Start();
  if (GamePlayManager::challangeMode) {
    // A challenge drives the car itself; nobody boards through the assistant then.
    Object::Destroy(this);
    return;
  }
  if (!IsAvailable()) return;
  // The mass has to be read before the call below, since the routine it may start writes
  // originMass back to the body.
  if (Rigidbody* body = rb()) originMass = body->mass();
  carController->canControl = false;
  SetVehicleController(nullptr, false, false);
}

void xqCarAssistantPhysics::FixedUpdate() {
  xqVehicleAssistant::FixedUpdate();
  if (!IsAvailable() || !isOnAction) return;
  Transform& node = transform();
  crashCaster.Cast(node, node.forward(), node.rotation(), obstacleLayerMask, QTI::Ignore, this);
  // Having an obstacle ahead is not enough: with a threshold of 30, a car at 29 keeps its riders
  // and one at 30 throws them.
  if (!crashCaster.isDetected || !useCrashRagdoll || speed < crashVelocity.origin) return;
  // A copy is filled in, so the configured crashDamage keeps its own sender and ragdoll flag for
  // the next crash.
  Damage damage = crashDamage;
  damage.sender = crashCaster.hit.collider ? &crashCaster.hit.collider->gameObject() : nullptr;
  damage.activeRagdoll = true;
  ApplyRagdollForce(damage, QXTVector::UpAngleDirection(upwardAngle, node.forward()), crashRagdollForce);
}

void xqCarAssistantPhysics::Update() {
  if (!IsAvailable()) return;
  if (isOnAction) {
    CheckOverturn();
    // The flag is read again because CheckOverturn may just have ended the ride.
    if (isOnAction) WatchGear();
  } else if (CarController* car = carController.get()) {
    // Parked: held on its brakes.
    car->brakeInput = 1;
    car->handbrakeInput = 1;
  }
}

void xqCarAssistantPhysics::CheckOverturn() {
  CarController* car = carController.get();
  if (!car || !IsOverturned() || !useOverturnedRagdoll) return;
  // The controller's top speed is in km/h and speed in m/s. A top speed of 180 becomes 50, so
  // overturning at 25 gives a factor of 0.5, which halves the damage and turns a force of 10 into
  // 5. A top speed of 0 gives a factor of 0 instead of a division by zero.
  float topSpeed = car->topSpeed / kKmhPerMs;
  float factor = topSpeed > 0 ? std::clamp(speed / topSpeed, 0.0f, 1.0f) : 0.0f;
  Damage damage = overturnedDamage;
  if (overturnedDamageByVelocity) damage.damageValue *= factor;
  damage.sender = &gameObject();
  damage.activeRagdoll = true;
  float force = overturnedForceByVelocity ? overturnedRagdollForce * factor : overturnedRagdollForce;
  ApplyRagdollForce(damage, Vector3::up(), force);
}

void xqCarAssistantPhysics::WatchGear() {
  CarController* car = carController.get();
  if (!car) return;
  int gear = car->currentGear();
  if (gear == lastGear) return;
  xqVehicleRider* driver = VehicleEntryExtension::GetDriver(&entryList);
  if (driver && !driver->isPlayer) {
    // Only crossing between negative gears and the rest counts: 1 to -1 reports backward, -1 to 0
    // reports forward, and 1 to 2 reports nothing. A player driver is not told, but lastGear still
    // moves on.
    if (gear < 0 && lastGear >= 0)
      driver->ChangeRidingDirection(false);
    else if (gear >= 0 && lastGear < 0)
      driver->ChangeRidingDirection(true);
  }
  lastGear = gear;
}

void xqCarAssistantPhysics::Release(bool autoDrive) {
  if (CarController* car = carController.get(); car && car->engineRunning()) car->KillEngine();
  SetVehicleRigidbody(false, false);
  if (autoDrive) isOnAction = false;
}

void xqCarAssistantPhysics::SetVehicleController(xqVehicleRider* rider, bool enable, bool autoDrive) {
  CarController* car = carController.get();
  if (!car) return;
  xqVehicleEntry* entry = VehicleEntryExtension::GetRiderEntry(&entryList, rider);
  bool drivable = entry && entry->canDrive;
  if (enable) {
    // A wait left over from the last parking would otherwise finish during the new ride and change
    // the rigidbody under the driver. Its other job, restoring the mass, is done right here
    // instead.
    if (WaitUntilStabledRoutine) StopCoroutine(WaitUntilStabledRoutine);
    WaitUntilStabledRoutine = {};
    if (Rigidbody* body = rb()) body->SetMass(originMass);
    // A passenger gets no further than this: boarding a seat that cannot drive does not start the
    // engine.
    if (autoDrive || drivable) {
      car->canControl = true;
      if (!car->engineRunning()) car->StartEngine();
      SetVehicleRigidbody(rb() != nullptr, true);
      // Starting from the present gear keeps WatchGear from reporting a change left over from an
      // earlier ride.
      lastGear = car->currentGear();
      if (autoDrive) isOnAction = true;
    }
    return;
  }
  speed = 0;
  if (autoDrive) {
    car->canControl = false;
    Release(true);
  } else if (drivable) {
    if (rider->isPlayer) car->canControl = false;
    // A driver who leaves shuts the car down even with passengers aboard, while a leaving
    // passenger does so only once the seats are all empty.
    Release(false);
  } else if (VehicleEntryExtension::IsAllSeatsEmpty(&entryList)) {
    Release(false);
  }
  // The handle test keeps a second rider who leaves from starting another wait beside the pending
  // one.
  if (!CarSettings::Instance().autoReset && !WaitUntilStabledRoutine)
    WaitUntilStabledRoutine = StartCoroutine(WaitUntilStabled([this] {
      if (Rigidbody* body = rb()) body->SetMass(originMass);
      SetVehicleRigidbody(false, useFreeze);
    }));
}

void xqCarAssistantPhysics::SetVehicleCameraController(xqVehicleRider* rider, bool enable) {
  xqThirdPersonCamera* characterCamera = xqThirdPersonCamera::Instance();
  if (enable) {
    if (!rider || !rider->isPlayer) return;
    if (!vehicleCamera && !FindVehicleCamera()) return;
    // Interpolation smooths the body between physics steps while the camera follows it, and is
    // switched off again when the player leaves.
    if (Rigidbody* body = rb()) body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    // The rig follows this car from now on.
    vehicleCamera->SetTarget(carController.get());
    GameObject* rigCamera = nullptr;
    if (Camera* camera = vehicleMainCamera.get()) {
      camera->SetEnabled(true);
      rigCamera = &camera->gameObject();
    }
    if (characterCamera) characterCamera->gameObject().SetActive(false);
    rider->SetHeadTrackCamera(rigCamera);
    rider->SetCharacterCamera(rigCamera);
    return;
  }
  if (rider && rider->isPlayer) {
    if (Rigidbody* body = rb()) body->SetInterpolation(RigidbodyInterpolation::None);
    if (characterCamera) characterCamera->gameObject().SetActive(true);
    if (vehicleMainCamera) {
      rider->ResetHeadTrackCamera();
      rider->ResetCharacterCamera();
    }
  }
  if (vehicleCamera)
    if (Camera* camera = vehicleMainCamera.get()) camera->SetEnabled(false);
  // With the reference dropped, the next player to board goes through FindVehicleCamera again.
  vehicleCamera = nullptr;
}

void xqCarAssistantPhysics::OnReceiveDamage(const Damage& damage) {
  xqVehicleAssistant::OnReceiveDamage(damage);
  CarController* car = carController.get();
  if (!isDead() || !car) return;
  // The wheels are reached through the controller, so they are disabled before it is destroyed.
  // Clearing carController afterwards makes the null checks elsewhere in the class skip the wreck.
  for (WheelCollider* wheel : car->AllWheelColliders()) wheel->SetEnabled(false);
  Object::Destroy(car);
  carController = nullptr;
}

bool xqCarAssistantPhysics::EnterEntryCondition() const {
  return IsAvailable() && currentHealth > 0 && !entryList.empty() && !IsOverturned();
}

bool xqCarAssistantPhysics::ExitEntryCondition() {
  // A wreck has no controller and skips the speed limit, but its riders still need it grounded to
  // get out.
  if (carController && speed > maxExitVehicleSpeed) {
    if (debugMode) Debug::LogWarning("[QXT-CarRider]The current speed exeeds the maxGetOffVehicleSpeed");
    return false;
  }
  return IsGrounded();
}

bool xqCarAssistantPhysics::EnterEntry(xqVehicleEntry* entry, xqVehicleRider* rider) {
  if (!xqVehicleAssistant::EnterEntry(entry, rider)) return false;
  // The rider is linked to this car only after the base class has accepted the entry.
  rider->vehicleAssistant = this;
  return true;
}

void xqCarAssistantPhysics::EnterActionState(xqVehicleRider* rider) {
  if (!rider) return;
  isOnAction = true;
  SetVehicleController(rider, true, false);
  if (rider->isPlayer) {
    isPlayerOnBoard = true;
    SetVehicleCameraController(rider, true);
    if (Camera* camera = vehicleMainCamera.get()) camera->SetEnabled(true);
    if (GamePlayManager* hub = GamePlayManager::Instance.get()) {
      GamePlayManager::isCarOn = true;
      hub->QXT_Switch();
      Debug::Log("Camera Active 2");
    }
  }
  if (VehicleEntrySeat* seat = rider->Seat()) seat->seatState = VehicleSeatState::Occupied;
  // Listeners are called last, when the seat is already marked occupied and the controller and
  // camera are switched.
  OnStartAction.Invoke();
}

}  // namespace com::kestrun::games
