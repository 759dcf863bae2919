/*
 * Keeps a vehicle's seats, doors, ground probe, ignored collisions and destruction in step with
 * its riders. Boarding starts in EnterEntry, which fills the seat through SetEntry and starts the
 * door; leaving starts in ExitEntry and ends in ExitActionState, which empties the seat, while
 * Interrupt cuts an action short. Seats, door timer and door handle live in the entries of
 * entryList, shared by these calls and by a door coroutine that runs over many frames. Awake has
 * to come first, as it records the door poses and the collider list the rest relies on.
 */
#include "game/player/riding/xqVehicleAssistant.h"

#include <algorithm>

#include "game/player/riding/xqVehicleRider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Camera.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace com::kestrun::games {

namespace {
// Marks an entry's door routine as starting, until its real handle is known: a routine
// that ends within its first step must not leave a handle behind that blocks the next.
constexpr CoroutineHandle kDoorStarting{-1};
}  // namespace

// The dot product is the cosine of the tilt, so it turns negative past 90 degrees: a roll of 100
// degrees gives about -0.17.
bool xqVehicleAssistant::IsOverturned() const { return Vector3::Dot(transform().up(), Vector3::up()) < 0; }

void xqVehicleAssistant::Awake() {
  rb_ = GetComponent<Rigidbody>();
  for (xqVehicleEntry& entry : entryList) {
    GameObject* door = entry.doorModel.get();
    entry.originDoorLocalPosition = door ? door->transform().localPosition() : Vector3{};
    entry.originDoorRotation = door ? door->transform().localRotation() : Quaternion::identity();
  }
  // FilterCollider and the ignore calls work from this snapshot, inactive children included; a
  // collider added later is not in it until Awake's scan is repeated.
  colliders_.clear();
  for (Collider* c : gameObject().GetComponentsInChildren<Collider>(true)) colliders_.emplace_back(c);
}

void xqVehicleAssistant::Start() {
  // Dropping the earlier listener first keeps a repeated Start from handling each damage twice.
  onReceiveDamage.Unsubscribe(damageListener_);
  damageListener_ = onReceiveDamage.Subscribe([this](const Damage& damage) { OnReceiveDamage(damage); });
}

void xqVehicleAssistant::FixedUpdate() {
  if (!IsAvailable()) return;
  if (Rigidbody* body = rb()) speed = body->velocity().magnitude();
  Transform& node = transform();
  // Probes along the vehicle's own down axis, so the ray tilts with the body; passing this as the
  // filter keeps its own colliders from counting as ground.
  groundCaster.Cast(node, -node.up(), node.rotation(), groundLayerMask, QTI::Ignore, this);
}

bool xqVehicleAssistant::FilterCollider(Collider* other) {
  return other && std::any_of(colliders_.begin(), colliders_.end(),
                              [other](const Ref<Collider>& c) { return c.get() == other; });
}

void xqVehicleAssistant::IgnoreColliders(Collider* collider, bool ignore) { IgnoreColliders(collider, colliders_, ignore); }

void xqVehicleAssistant::IgnoreColliders(Collider* collider, const std::vector<Ref<Collider>>& others, bool ignore) {
  if (!collider) return;
  for (const Ref<Collider>& other : others)
    if (Collider* c = other.get()) Physics::IgnoreCollision(*collider, *c, ignore);
}

// Takes the reference by value because the coroutine outlives the caller; if the collider is gone
// after the wait, IgnoreColliders gets null and does nothing.
Routine xqVehicleAssistant::DelayedIgnoreCollision(Ref<Collider> collider, bool ignore, float delay) {
  co_await WaitForSeconds{delay};
  IgnoreColliders(collider.get(), ignore);
}

void xqVehicleAssistant::IgnoreRider(xqVehicleRider& rider, bool ignore) {
  // Covers every pair: 3 rider colliders against 5 of the vehicle make 15 calls.
  for (const Ref<Collider>& c : rider.colliders()) IgnoreColliders(c.get(), ignore);
}

// Does nothing here, though ExitEntry and Interrupt call it when a rider gives up control.
void xqVehicleAssistant::SetVehicleController(xqVehicleRider*, bool, bool) {}

void xqVehicleAssistant::SetVehicleRigidbody(bool enable, bool freeze) {
  Rigidbody* body = rb();
  if (!body) return;
  // Enable wins over freeze; with both false the constraints stay as they were.
  if (enable)
    body->SetConstraints(RigidbodyConstraints::None);
  else if (freeze)
    body->SetConstraints(RigidbodyConstraints::FreezeAll);
}

void xqVehicleAssistant::SetFreezeRigidbody(bool freeze) {
  // Touches the body only when the flag changes, so repeated calls with the same value do not
  // overwrite constraints set elsewhere.
  if (freeze != useFreeze)
    if (Rigidbody* body = rb()) body->SetConstraints(freeze ? RigidbodyConstraints::FreezeAll : RigidbodyConstraints::None);
  useFreeze = freeze;
}

bool xqVehicleAssistant::FindVehicleCamera() {
  std::vector<CarCamera*> rigs = CarCamera::FindRigs(true);
  if (rigs.empty()) {
    if (debugMode) Debug::LogError("VehicleCamera has not been found!");
    return false;
  }
  // A rig chosen earlier is kept; the first one found is only the fallback.
  if (!vehicleCamera) vehicleCamera = rigs.front();
  // One rig follows the player's car; the others would fight it.
  for (CarCamera* rig : rigs)
    if (rig != vehicleCamera.get()) Object::Destroy(&rig->gameObject());
  vehicleMainCamera = vehicleCamera->GetComponentInChildren<Camera>(true);
  return true;
}

void xqVehicleAssistant::SetVehicleCameraController(xqVehicleRider*, bool) {}

// Checks the speed once per frame until it is at most 0.001, then runs the callback. Without a
// body the speed counts as 0, so it finishes without waiting.
Routine xqVehicleAssistant::WaitUntilStabled(std::function<void()> callback) {
  auto measure = [this] { return rb() ? rb()->velocity().magnitude() : 0.0f; };
  float previous = measure();
  while (previous > 0.001f) {
    co_await NextFrame{};
    previous = measure();
  }
  // Cleared before the callback, so that a new wait started there does not have its handle wiped.
  WaitUntilStabledRoutine = {};
  if (callback) callback();
}

void xqVehicleAssistant::OnReceiveDamage(const Damage&) {
  if (!useHealth || !isDead() || isDestroySelfTriggered) return;
  isDestroySelfTriggered = true;
  if (destroySelf) {
    // The riders are gathered into a local list first, so the exits below can change seats while
    // it is walked.
    std::vector<xqVehicleRider*> riders = VehicleEntryExtension::GetAllOnBoardRiders(&entryList);
    bool onBoard = !riders.empty();
    // Leaves before the physics release below as well, so an occupied vehicle keeps its body
    // settings.
    if (onBoard && riderBehaviourOnVehicleDestroy == xqRiderBehaviourOnVehicleDestroy::DontDestroy) return;
    if (onBoard) {
      switch (riderBehaviourOnVehicleDestroy) {
        case xqRiderBehaviourOnVehicleDestroy::None:
          for (xqVehicleRider* rider : riders)
            if (rider->isPlayer) {
              if (xqThirdPersonInput* input = rider->tpInput()) input->SetLockAllInput(true);
              rider->lockInput = true;
            }
          break;
        case xqRiderBehaviourOnVehicleDestroy::DestroyAndRagdollExit:
          for (xqVehicleRider* rider : riders) {
            // Works on a copy, so the rider's own exit damage settings stay unchanged.
            Damage damage = rider->forceExitDamage;
            damage.sender = &gameObject();
            damage.activeRagdoll = true;
            Vector3 direction;
            VehicleEntrySeat* seat = rider->Seat();
            xqVehicleEntry* entry = rider->vehicleEntry();
            if (seat && seat->seat && entry && entry->exitCheckPoint) {
              // Throws the rider level, from the seat towards the exit point: an offset of (2, -1,
              // 0) becomes (2, 0, 0) and then (1, 0, 0).
              direction = entry->exitCheckPoint->transform().position() - seat->seat->transform().position();
              direction.y = 0;
              direction = direction.normalized();
            }
            rider->ExitByRagdoll(damage, direction, rider->exitRagdollForce);
          }
          break;
        case xqRiderBehaviourOnVehicleDestroy::DestroyAndInstantExit:
          for (xqVehicleRider* rider : riders) rider->ExitEntry(false);
          break;
        case xqRiderBehaviourOnVehicleDestroy::DontDestroy:
          break;
      }
    }
    Object::Destroy(&gameObject(), destroyDelay);
  }
  // Destruction may be delayed, and a vehicle may be dead without being destroyed; either way the
  // wreck is left to gravity and collisions.
  if (Rigidbody* body = rb()) {
    body->SetUseGravity(true);
    body->SetIsKinematic(false);
    body->SetConstraints(RigidbodyConstraints::None);
  }
}

xqVehicleEntry* xqVehicleAssistant::OwnEntry(const xqVehicleEntry* entry) {
  // Compares addresses, so a copy with equal contents is refused. The door coroutine holds such a
  // pointer across frames, so an entry must not move in memory while its door is running.
  for (xqVehicleEntry& e : entryList)
    if (&e == entry) return &e;
  return nullptr;
}

bool xqVehicleAssistant::Admits(const xqVehicleEntry* entry) const {
  // The cast only reaches the non-const lookup, which changes nothing.
  return IsAvailable() && !entryList.empty() && const_cast<xqVehicleAssistant*>(this)->OwnEntry(entry);
}

// Writes the rider and state into the seat named by rider->seatIndex, so that index must be set
// before boarding and still hold when the seat is released. A foreign entry, null rider or bad
// index returns null and changes nothing.
xqVehicleEntry* xqVehicleAssistant::SetEntry(xqVehicleEntry* entry, xqVehicleRider* rider, VehicleSeatState state) {
  xqVehicleEntry* own = OwnEntry(entry);
  if (!own || !rider) return nullptr;
  if (rider->seatIndex < 0 || rider->seatIndex >= static_cast<int>(own->seatList.size())) {
    Debug::LogError("Seat " + std::to_string(rider->seatIndex) + " is not a seat of entry " + own->entryName + ".");
    return nullptr;
  }
  VehicleEntrySeat& seat = own->seatList[static_cast<size_t>(rider->seatIndex)];
  seat.rider = state == VehicleSeatState::None ? nullptr : rider;
  seat.seatState = state;
  // Door poses are read from this timer, so a seat change during a movement also takes the door
  // back to the start of its current curve.
  own->doorTimer = 0;
  return own;
}

bool xqVehicleAssistant::HasEmptySeat() {
  int entryIndex = -1, seatIndex = -1;
  VehicleEntrySeat* seat = nullptr;
  return VehicleEntryExtension::TryGetEmptyEntrySeat(&entryList, entryIndex, seat, seatIndex, true);
}

void xqVehicleAssistant::ApplyRagdollForce(const Damage& damage, Vector3 direction, float force) {
  // Zeroed before the riders are thrown, so OnCrash listeners already see a stopped vehicle.
  speed = 0;
  for (xqVehicleRider* rider : VehicleEntryExtension::GetAllOnBoardRiders(&entryList)) {
    OnCrash.Invoke(&rider->gameObject());
    rider->ExitByRagdoll(damage, direction, force);
  }
}

// Poses the door once per frame from entry->doorTimer, which must be 0 at the start for a full
// movement. For a 0.4 s curve and 0.25 s frames it poses at 0 and 0.25, then leaves the loop at
// 0.5.
Routine xqVehicleAssistant::MoveDoor(xqVehicleEntry* entry, bool open) {
  const AnimationCurve& curve = open ? entry->doorOpenCurve : entry->doorCloseCurve;
  auto pose = open ? &VehicleEntryExtension::OpenDoor : &VehicleEntryExtension::CloseDoor;
  // A curve without keys lasts no time: the door takes its end pose at once.
  float duration = curve.lastKeyTime();
  while (curve.length() > 0 && entry->doorTimer <= duration) {
    pose(entry->doorModel.get(), *entry, entry->doorTimer);
    entry->doorTimer += Time::deltaTime();
    co_await NextFrame{};
  }
  // The last step can overshoot, so the end pose is set from the exact duration.
  pose(entry->doorModel.get(), *entry, duration);
}

// Opens the door, holds it for a group entry until all riders are on board, then closes it. The
// handle is cleared on both ways out, since StartDoor refuses a new run while it is set.
Routine xqVehicleAssistant::DoorAnimation(xqVehicleEntry* entry, bool isGroupEntry) {
  if (!entry->doorModel) {
    entry->DoorAnimationRoutine = {};
    co_return;
  }
  co_await MoveDoor(entry, true);
  entry->doorOperationState = DoorOperationState::Opened;
  // The closing movement reads the same timer and would otherwise be over at once.
  entry->doorTimer = 0;
  while (isGroupEntry && !VehicleEntryExtension::IsAllRidersOnBoard(&entryList)) co_await NextFrame{};
  co_await MoveDoor(entry, false);
  entry->doorOperationState = DoorOperationState::Closed;
  entry->doorTimer = 0;
  // Puts back the pose saved in Awake, so that small errors at the end of the closing curve do not
  // add up. The door is looked up again because it may have gone during the waits.
  if (GameObject* door = entry->doorModel.get()) {
    door->transform().SetLocalPosition(entry->originDoorLocalPosition);
    door->transform().SetLocalRotation(entry->originDoorRotation);
  }
  entry->DoorAnimationRoutine = {};
}

void xqVehicleAssistant::StartDoor(xqVehicleEntry* entry, bool anyOperation) {
  // A request during a running cycle is dropped, not queued.
  if (entry->DoorAnimationRoutine) return;
  // Entering respects an entry set to no door operation; leaving passes true and runs the door
  // anyway.
  if (!anyOperation && entry->doorOperationType == DoorOperation::None) return;
  entry->DoorAnimationRoutine = kDoorStarting;
  // More than one seat makes it a group entry, whose door waits for the others.
  CoroutineHandle handle = StartCoroutine(DoorAnimation(entry, entry->seatList.size() > 1));
  if (entry->DoorAnimationRoutine.id == kDoorStarting.id) entry->DoorAnimationRoutine = handle;
}

bool xqVehicleAssistant::EnterEntry(xqVehicleEntry* entry, xqVehicleRider* rider) {
  if (!rider || !Admits(entry)) return false;
  SetEntry(entry, rider, VehicleSeatState::Enter);
  StartDoor(entry, false);
  if (rider->isPlayer) {
    playerRider = rider;
    // Lets the player pass through the bodywork while boarding; ExitActionState or Interrupt turns
    // the collisions back on.
    IgnoreRider(*rider, true);
    OnStartRiderEnter.Invoke();
  }
  return true;
}

bool xqVehicleAssistant::ExitEntry(xqVehicleEntry* entry, xqVehicleRider* rider) {
  if (!rider || !Admits(entry)) return false;
  // The rider keeps the seat in the Exit state until ExitActionState clears it.
  SetEntry(entry, rider, VehicleSeatState::Exit);
  StartDoor(entry, true);
  OnStartRiderExit.Invoke();
  SetVehicleController(rider, false, false);
  return true;
}

void xqVehicleAssistant::ExitActionState(xqVehicleEntry* entry, xqVehicleRider* rider) {
  if (entry && entry->canDrive) isOnAction = false;
  if (rider && rider->isPlayer) {
    isPlayerOnBoard = false;
    SetVehicleCameraController(rider, false);
    playerRider = nullptr;
    IgnoreRider(*rider, false);
  }
  // The seat is emptied before OnFinishAction, so listeners find it free.
  SetEntry(entry, rider, VehicleSeatState::None);
  OnFinishAction.Invoke();
}

void xqVehicleAssistant::Interrupt(xqVehicleRider* rider) {
  isOnAction = false;
  VehicleEntrySeat* own = rider ? rider->Seat() : nullptr;
  // An empty or merely reserved seat has no boarding to undo, so only the flag and the event
  // apply.
  if (own && own->seatState != VehicleSeatState::None && own->seatState != VehicleSeatState::Reserved) {
    for (xqVehicleEntry& entry : entryList) {
      bool holds = std::any_of(entry.seatList.begin(), entry.seatList.end(),
                               [rider](const VehicleEntrySeat& s) { return s.rider.get() == rider; });
      if (!holds) continue;
      if (rider->isPlayer) {
        isPlayerOnBoard = false;
        SetVehicleCameraController(rider, false);
        // Collisions return after half a second, unlike the immediate return in ExitActionState,
        // giving the player time to get clear of the body.
        for (const Ref<Collider>& c : rider->colliders()) StartCoroutine(DelayedIgnoreCollision(c, false, 0.5f));
        if (entry.canDrive) SetVehicleController(rider, false, false);
      }
      SetEntry(&entry, rider, VehicleSeatState::None);
    }
  }
  OnInterruptedAction.Invoke();
}

}  // namespace com::kestrun::games
