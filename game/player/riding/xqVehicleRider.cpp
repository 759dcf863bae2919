/*
 * Takes a character from standing beside a vehicle to sitting in it, as a state machine spread
 * over the engine hooks. Update polls the input; a successful FindEntry leads to EnterEntry, which
 * freezes the character's own movement and starts the animation. From then on LateUpdate calls
 * DriveAnimation each frame until the animator has left the boarding states, and EnterActionState
 * then turns boarding into riding. Leaving uses the same driver with the exit animations. The
 * entry, the seat index and the rider state are shared by all these steps, so they have to change
 * together.
 */
#include "game/player/riding/xqVehicleRider.h"

#include <algorithm>

#include "game/player/riding/xqCharacterLayers.h"
#include "game/player/riding/xqVehicleAssistant.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace com::kestrun::games {

xqVehicleRider::xqVehicleRider()
    : vehicleRidingModeHash_(Animator::StringToHash("VehicleRidingMode")),
      vehicleRiderStateHash_(Animator::StringToHash("VehicleRiderState")),
      animationSpeedHash_(Animator::StringToHash("AnimationSpeed")) {
  forceExitDamage.damageValue = 30;
}

// ---------------------------------------------------------------- properties

float xqVehicleRider::AnimationSpeed() const {
  Animator* a = animator();
  // Without an animator the speed reads as the neutral 1.
  return a ? a->GetFloat(animationSpeedHash_) : 1;
}

void xqVehicleRider::SetAnimationSpeed(float value) {
  if (Animator* a = animator()) a->SetFloat(animationSpeedHash_, value);
}

void xqVehicleRider::SetVehicleRidingModeState(VehicleRidingMode mode) {
  vehicleRidingModeState_ = mode;
  if (Animator* a = animator()) a->SetFloat(vehicleRidingModeHash_, static_cast<float>(mode));
}

// The field is what the code tests; the animator only receives a copy, so the states still work
// without one.
void xqVehicleRider::SetVehicleRiderState(VehicleRidingState state) {
  vehicleRiderState_ = state;
  if (Animator* a = animator()) a->SetInteger(vehicleRiderStateHash_, static_cast<int>(state));
}

// The owner reference acts as a life check on the raw entry pointer, which lies inside that
// vehicle's list.
xqVehicleEntry* xqVehicleRider::vehicleEntry() const { return entryOwner_ ? vehicleEntry_ : nullptr; }

// Owner and entry are set as a pair: if either is null, both end up null.
void xqVehicleRider::SetVehicleEntry(xqVehicleAssistant* owner, xqVehicleEntry* entry) {
  entryOwner_ = entry ? owner : nullptr;
  vehicleEntry_ = owner ? entry : nullptr;
}

// Looked up on each call from the entry and seatIndex, so it follows a change of either; callers
// have to test for null.
VehicleEntrySeat* xqVehicleRider::Seat() const { return VehicleEntryExtension::GetEntrySeat(vehicleEntry(), seatIndex); }

bool xqVehicleRider::IsMultiSeat() const {
  xqVehicleEntry* entry = vehicleEntry();
  return entry && entry->seatList.size() > 1;
}

const xqMatchTarget* xqVehicleRider::EnterMatchTarget() const {
  xqVehicleEntry* entry = vehicleEntry();
  return entry ? &entry->enterMatchTarget : nullptr;
}

const xqMatchTarget* xqVehicleRider::ExitMatchTarget() const {
  xqVehicleEntry* entry = vehicleEntry();
  return entry ? &entry->exitMatchTarget : nullptr;
}

Animator* xqVehicleRider::animator() const {
  xqThirdPersonInput* input = tpInput();
  return input ? input->GetComponent<Animator>() : GetComponent<Animator>();
}

xqThirdPersonController* xqVehicleRider::motor() const { return GetComponent<xqThirdPersonController>(); }

CapsuleCollider* xqVehicleRider::capsule() const { return GetComponent<CapsuleCollider>(); }

HeadTrack* xqVehicleRider::headTrack() const { return headTrack_.get(); }

Transform* xqVehicleRider::VehicleNode() const {
  xqVehicleAssistant* vehicle = vehicleAssistant.get();
  return vehicle ? &vehicle->transform() : nullptr;
}

// ---------------------------------------------------------------- engine hooks

void xqVehicleRider::Awake() {
  colliders_.clear();
  // The argument true also collects colliders on inactive children, which may be switched on
  // later.
  for (Collider* c : gameObject().GetComponentsInChildren<Collider>(true)) colliders_.emplace_back(c);
}

void xqVehicleRider::Start() { StartCoroutine(StartRoutine()); }

Routine xqVehicleRider::StartRoutine() {
  // The setup runs at the end of the frame and wipes any vehicle, entry or seat written before
  // then.
  co_await EndOfFrame{};
  vehicleAssistant = nullptr;
  SetVehicleEntry(nullptr, nullptr);
  seatIndex = -1;
  tpInput_ = GetComponent<xqThirdPersonInput>();
  // A character without the input component never becomes available here, so the update hooks stay
  // idle.
  if (!tpInput_) co_return;
  isPlayer = true;
  hasInterrupted = false;
  ragdoll_ = GetComponent<Ragdoll>();
  headTrack_ = GetComponent<HeadTrack>();
  // Saved now because EnterActionState sets the weight to 0 for the ride.
  if (HeadTrack* head = headTrack_.get()) oldHeadTrackBodyWeight_ = head->bodyWeight;
  // The camera target on foot, which both camera reset methods put back.
  if (xqThirdPersonController* m = motor()) characterCamera_ = m->rotateTarget;
  SetIsAvailable(true);
}

void xqVehicleRider::Update() {
  xqThirdPersonInput* input = tpInput();
  if (!IsAvailable() || !input || !input->enabled()) return;
  if (isOnAction) {
    // The lock is renewed every frame of the ride, so an unlock made elsewhere doesn't last.
    input->SetLockBasicInput(true);
    ExitInput();
  } else {
    EnterInput();
  }
}

// Runs after the animator has posed the character, so positions written here are not overwritten
// by that frame's animation.
void xqVehicleRider::LateUpdate() {
  xqThirdPersonInput* input = tpInput();
  if (!IsAvailable() || !input || !input->enabled() || !isOnAction) return;
  if (VehicleRiderState() == VehicleRidingState::Enter)
    DriveAnimation(true);
  else if (VehicleRiderState() == VehicleRidingState::Exit)
    DriveAnimation(false);
}

void xqVehicleRider::OnAnimatorIK(int) {
  Animator* a = animator();
  if (!a || !IsAvailable() || !isOnAction || !vehicleAssistant || !vehicleEntry()) return;
  OnIKHands(*a);
  OnIKFeet(*a);
}

// Tells whether a collider is one of the rider's own; the rider passes itself as the filter of the
// door cast.
bool xqVehicleRider::FilterCollider(Collider* other) {
  return other && std::any_of(colliders_.begin(), colliders_.end(),
                              [other](const Ref<Collider>& c) { return c.get() == other; });
}

// ---------------------------------------------------------------- grips

void xqVehicleRider::SetGoal(Animator& animator, AvatarIKGoal goal, GameObject* target) {
  // Weights are written even without a target, because a goal left at 1 would keep pulling the
  // limb to its old place.
  float weight = target ? 1.0f : 0.0f;
  animator.SetIKPositionWeight(goal, weight);
  animator.SetIKRotationWeight(goal, weight);
  if (!target) return;
  animator.SetIKPosition(goal, target->transform().position());
  animator.SetIKRotation(goal, target->transform().rotation());
}

void xqVehicleRider::OnIKHands(Animator& animator) {
  VehicleEntrySeat* seat = Seat();
  xqVehicleEntry* entry = vehicleEntry();
  if (!seat || !entry) return;
  bool occupied = seat->seatState == VehicleSeatState::Occupied;
  if (!seat->ikLeftHand || !occupied)
    SetGoal(animator, AvatarIKGoal::LeftHand, nullptr);
  else if (entry->canDrive)  // a passenger's left hand is left alone
    SetGoal(animator, AvatarIKGoal::LeftHand, seat->ikLeftHand.get());
  // The right hand lets go of its grip during a gear change, leaving it to the animation.
  bool shifting = VehicleRiderState() == VehicleRidingState::GearUp || VehicleRiderState() == VehicleRidingState::GearDown;
  // With a weapon in hand, an occupied seat and no gear change, the right hand's goal is neither
  // set nor released here.
  if (!seat->ikRightHand || !occupied || shifting)
    SetGoal(animator, AvatarIKGoal::RightHand, nullptr);
  else if (!HasWeapon())
    SetGoal(animator, AvatarIKGoal::RightHand, seat->ikRightHand.get());
}

void xqVehicleRider::OnIKFeet(Animator& animator) {
  VehicleEntrySeat* seat = Seat();
  if (!seat) return;
  bool occupied = seat->seatState == VehicleSeatState::Occupied;
  // A missing grip and a seat not yet occupied both pass null, which releases the foot.
  SetGoal(animator, AvatarIKGoal::LeftFoot, occupied ? seat->ikLeftFoot.get() : nullptr);
  SetGoal(animator, AvatarIKGoal::RightFoot, occupied ? seat->ikRightFoot.get() : nullptr);
}

// ---------------------------------------------------------------- matching

void xqVehicleRider::MatchTarget(Animator& animator, Vector3 position, Quaternion rotation, AvatarTarget target,
                                 float normalizedTime, const MatchTargetWeightMask& weights, float start, float end) {
  // Nothing is matched past the window or during a blend: with an end of 0.9, a time of 0.95
  // returns here.
  if (normalizedTime > end || animator.IsInTransition(0)) return;
  animator.MatchTarget(position, rotation, target, weights, start, end);
}

void xqVehicleRider::MatchTarget(bool enter, float normalizedTime) {
  Transform* vehicle = VehicleNode();
  VehicleEntrySeat* seat = Seat();
  if (!vehicle || !seat) return;
  float yaw = vehicle->eulerAngles().y;
  Transform& node = transform();
  // Leaving walks the same spline backwards: an exit time of 0.25 reads the point at 0.75. The
  // point is in vehicle space, so the path follows a moving vehicle.
  node.SetPosition(vehicle->TransformPoint(seat->spline.GetPoint(enter ? normalizedTime : 1 - normalizedTime)));
  Vector3 euler = node.eulerAngles();
  const AnimationCurve& curve = enter ? seat->enterRotationCurve : seat->exitRotationCurve;
  // The curve gives degrees added to the vehicle's yaw. It is read at the unreversed time, since
  // leaving has its own curve; pitch and roll keep their present values.
  node.SetRotation(Quaternion::Euler(euler.x, yaw + curve.Evaluate(normalizedTime), euler.z));
}

// Works through up to two animations, first the one at the door's match target and then the seat's
// own. It knows the stage only from the animator's current state, so the names in the entry must
// equal the animator's state names.
void xqVehicleRider::DriveAnimation(bool enter) {
  Animator* a = animator();
  VehicleEntrySeat* seat = Seat();
  if (!a || !seat) return;
  const xqMatchTarget* target = enter ? EnterMatchTarget() : ExitMatchTarget();
  const std::string seatAnimation = enter ? ToString(seat->enterAnimation) : ToString(seat->exitAnimation);
  AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  // Normalized time runs past 1 once a state loops or holds, so 1.3 is read as 1.
  float t = std::clamp(info.normalizedTime, 0.0f, 1.0f);
  if (target && target->matchTarget && !target->animation.empty() && info.IsName(target->animation)) {
    seat->isPlayingAnimation = true;
    Transform& node = target->matchTarget->transform();
    // The last tenth snaps the rider to the target node and blends into the seat animation. The
    // transition test keeps the blend from being started again on every following frame.
    if (t >= 0.9f) {
      transform().SetPosition(node.position());
      transform().SetRotation(Quaternion::LookRotation(node.forward()));
      if (!a->IsInTransition(0)) a->CrossFadeInFixedTime(seatAnimation, 0.25f);
      return;
    }
    MatchTarget(*a, node.position(), node.rotation(), AvatarTarget::Root, t, weightMask_, target->matchTime.start,
                target->matchTime.end);
  } else if (info.IsName(seatAnimation)) {
    seat->isPlayingAnimation = true;
    // Seats of an entry with several follow their spline; a single seat is matched straight to the
    // seat node, or to exitPosition when leaving.
    if (IsMultiSeat()) {
      MatchTarget(enter, t);
    } else if (enter) {
      if (GameObject* node = seat->seat.get())
        MatchTarget(*a, node->transform().position(), node->transform().rotation(), AvatarTarget::Root, t, weightMask_,
                    seat->enterMatchTime.start, seat->enterMatchTime.end);
    } else {
      MatchTarget(*a, exitPosition, exitRotation, AvatarTarget::Root, t, weightMask_, seat->exitMatchTime.start,
                  seat->exitMatchTime.end);
    }
  } else if (seat->isPlayingAnimation) {
    seat->isPlayingAnimation = false;
    if (enter)
      EnterActionState();
    else
      ExitActionState(false);
  }
}

// The test for a door animation has to agree with the one in DriveAnimation, or a state would be
// played that nothing drives.
void xqVehicleRider::PlayAction(const xqMatchTarget* target, const char* seatAnimation) {
  Animator* a = animator();
  if (!a) return;
  if (target && target->matchTarget && !target->animation.empty())
    a->Play(target->animation);
  else
    a->Play(seatAnimation);
}

// ---------------------------------------------------------------- boarding

void xqVehicleRider::EnterInput() {
  if (enterInput.GetButtonDown()) EnterVehicle();
}

// A press counts only on foot and with input unlocked. FindEntry must succeed before EnterEntry,
// which relies on the vehicle, entry and seat index it leaves behind.
void xqVehicleRider::EnterVehicle() {
  if (VehicleRiderState() != VehicleRidingState::None || lockInput) return;
  if (EnterEntryCondition() && FindEntry()) {
    CheckChainedAction();
    EnterEntry();
  } else if (xqVehicleEntry* entry = vehicleEntry()) {
    VehicleEntryExtension::Clear(entry);
    SetVehicleEntry(nullptr, nullptr);
  }
}

// Tries the seat chosen by an entry trigger first, then casts forward for a door. On success
// vehicleAssistant, the entry and seatIndex all describe one seat.
bool xqVehicleRider::FindEntry() {
  Debug::Log("Car Finding");
  xqVehicleAssistant* chosen = vehicleAssistant.get();
  // A seat an entry trigger chose counts only while it is free.
  if (chosen && vehicleEntry() && seatIndex >= 0 && chosen->IsAvailable() && chosen->EnterEntryCondition()) {
    VehicleEntrySeat* seat = Seat();
    if (seat && seat->seatState == VehicleSeatState::None) return true;
  }
  if (!doorCheckCaster.useCast) return false;
  // Drops all three parts of the choice at once and returns false, so a failing path can return it
  // directly.
  auto clearAll = [this] {
    vehicleAssistant = nullptr;
    SetVehicleEntry(nullptr, nullptr);
    seatIndex = -1;
    return false;
  };
  doorCheckCaster.Cast(transform(), transform().forward(), doorLayerMask, QTI::Collide, this);
  Collider* door = doorCheckCaster.isDetected ? doorCheckCaster.hit.collider.get() : nullptr;
  if (!door) return clearAll();
  xqVehicleAssistant* vehicle = door->gameObject().GetComponentInParent<xqVehicleAssistant>();
  if (!vehicle || !vehicle->IsAvailable() || !vehicle->EnterEntryCondition()) {
    vehicleAssistant = nullptr;
    return false;
  }
  vehicleAssistant = vehicle;
  for (xqVehicleEntry& entry : vehicle->entryList) {
    // The collider must sit on the door model object itself, as one on a child doesn't match. An
    // entry without a door model can therefore be boarded only through a trigger's choice.
    if (!entry.doorModel || entry.doorModel.get() != &door->gameObject()) continue;
    VehicleEntrySeat* seat = nullptr;
    int index = -1;
    // A door whose seats are all taken ends the search; no other entry is tried.
    if (!VehicleEntryExtension::TryGetEmptyEntrySeat(&entry, seat, index, true)) return clearAll();
    SetVehicleEntry(vehicle, &entry);
    seatIndex = index;
    // The seat leaves the None state at once, so a rider for whom a trigger chose this seat is
    // refused by the test above.
    seat->seatState = VehicleSeatState::Enter;
    return true;
  }
  return clearAll();
}

void xqVehicleRider::EnterEntry() {
  if (VehicleRiderState() == VehicleRidingState::Enter) return;
  xqVehicleAssistant* vehicle = vehicleAssistant.get();
  xqVehicleEntry* entry = vehicleEntry();
  VehicleEntrySeat* seat = Seat();
  if (!vehicle || !entry || !seat) return;
  SetVehicleRiderState(VehicleRidingState::Enter);
  // Scales the animation to the seat's duration: 2 gives a speed of 0.5. A duration of 0 or less
  // falls back to 1 and avoids the division.
  SetAnimationSpeed(IsMultiSeat() && seat->duration > 0 ? 1 / seat->duration : 1);
  isOnAction = true;
  vehicle->EnterEntry(entry, this);
  // Parenting keeps the world position, so the rider doesn't jump; it now moves with the vehicle
  // while the animation brings it to the seat.
  if (GameObject* node = seat->seat.get()) transform().SetParent(&node->transform(), true);
  if (xqThirdPersonController* m = motor()) {
    m->isCrouching = false;
    m->isGrounded = true;
    m->isJumping = false;
    m->isSprinting = false;
    // The parameters are reset before the motor's animations are disabled, so no walking or
    // running values linger through the ride.
    m->ResetInputAnimatorParameters();
    m->disableCheckGround = true;
    m->disableAnimations = true;
    m->lockMovement = true;
    m->lockRotation = true;
  }
  if (xqThirdPersonInput* input = tpInput()) {
    input->SetLockBasicInput(true);
    input->SetLockMoveInput(true);
  }
  if (Rigidbody* body = GetComponent<Rigidbody>()) {
    // The velocity is changed while the body is still dynamic, since a kinematic body doesn't take
    // one. Only the vertical part is removed.
    Vector3 v = body->velocity();
    body->SetVelocity({v.x, 0, v.z});
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
  }
  // The capsule is off while the body passes through the door and comes back in riding size in
  // EnterActionState.
  SetCapsuleEnable(capsule(), false);
  if (xqThirdPersonCamera* camera = xqThirdPersonCamera::Instance()) camera->ChangeState(vehicle->boardingCameraState, true);
  // Starts the animation that DriveAnimation will look for; the state, parent and locks are
  // already in place by then.
  PlayAction(EnterMatchTarget(), ToString(seat->enterAnimation));
  if (isPlayer) OnStartRiderEnter.Invoke();
}

// Ends boarding and starts the ride. A second call while Riding returns at once, so the vehicle
// and the listeners are not told twice.
void xqVehicleRider::EnterActionState() {
  if (VehicleRiderState() == VehicleRidingState::Riding) return;
  if (xqVehicleAssistant* vehicle = vehicleAssistant.get()) vehicle->EnterActionState(this);
  VehicleEntrySeat* seat = Seat();
  // Settled on the seat node (a seat without one leaves the rider where it stands).
  if (seat && seat->seat && transform().parent() == &seat->seat->transform()) {
    // Removes whatever offset the matching left, so the rider sits exactly on the node.
    transform().SetLocalPosition({});
    transform().SetLocalRotation(Quaternion::identity());
  }
  if (HeadTrack* head = headTrack_.get()) head->bodyWeight = 0;
  if (xqThirdPersonInput* input = tpInput()) input->SetLockBasicInput(true);
  // Resized before it is enabled, so the standing capsule never appears inside the vehicle.
  SetCapsuleCollider(capsule(), ridingCapsuleColliderHeight, ridingCapsuleColliderCenter);
  SetCapsuleEnable(capsule(), true);
  // Undoes the duration scaling set in EnterEntry, which would otherwise slow or hasten the riding
  // animations.
  SetAnimationSpeed(1);
  SetVehicleRiderState(VehicleRidingState::Riding);
  xqVehicleEntry* entry = vehicleEntry();
  SetVehicleRidingModeState(entry && entry->canDrive ? VehicleRidingMode::Driving : VehicleRidingMode::Riding);
  hasInterrupted = false;
  // Raised last, so listeners already see the riding state and mode.
  OnStartAction.Invoke();
}

// ---------------------------------------------------------------- small operations

void xqVehicleRider::SetHeadTrackCamera(GameObject* camera) {
  // A null camera is ignored; ResetHeadTrackCamera is the way back to the character's own.
  if (HeadTrack* head = headTrack_.get(); head && camera) head->cameraTransform = camera;
}

void xqVehicleRider::ResetHeadTrackCamera() {
  if (HeadTrack* head = headTrack_.get()) head->cameraTransform = characterCamera_;
}

void xqVehicleRider::SetCharacterCamera(GameObject* camera) {
  if (xqThirdPersonController* m = motor(); m && camera) m->rotateTarget = camera;
}

void xqVehicleRider::ResetCharacterCamera() {
  if (xqThirdPersonController* m = motor()) m->rotateTarget = characterCamera_;
}

void xqVehicleRider::SetCapsuleEnable(CapsuleCollider* c, bool enable) {
  if (c) c->SetEnabled(enable);
}

void xqVehicleRider::SetCapsuleCollider(CapsuleCollider* c, float height, Vector3 center) {
  if (!c) return;
  c->SetHeight(height);
  c->SetCenter(center);
}

// Only a driver switches, and only between Riding and RidingReverse; a request during a gear
// change or a collision is dropped, not remembered.
void xqVehicleRider::ChangeRidingDirection(bool forward) {
  xqVehicleEntry* entry = vehicleEntry();
  if (!vehicleAssistant || !entry || !entry->canDrive) return;
  if (VehicleRiderState() == VehicleRidingState::Riding && !forward)
    SetVehicleRiderState(VehicleRidingState::RidingReverse);
  else if (VehicleRiderState() == VehicleRidingState::RidingReverse && forward)
    SetVehicleRiderState(VehicleRidingState::Riding);
}

// Accepted only from Riding, so a second shift is ignored until ResetGearState has ended the
// first, and there is no shifting in reverse.
void xqVehicleRider::ChangeGear(bool gearUp) {
  xqVehicleEntry* entry = vehicleEntry();
  if (!vehicleAssistant || !entry || !entry->canDrive || VehicleRiderState() != VehicleRidingState::Riding) return;
  SetVehicleRiderState(gearUp ? VehicleRidingState::GearUp : VehicleRidingState::GearDown);
}

// Sets Riding whatever the state was, so call it only during a ride. It also ends the Collision
// state.
void xqVehicleRider::ResetGearState() { SetVehicleRiderState(VehicleRidingState::Riding); }

// Like a gear change this starts only from Riding, so a hit during a shift or in reverse leaves
// the state as it is.
void xqVehicleRider::RidingCollision() {
  xqVehicleEntry* entry = vehicleEntry();
  if (!vehicleAssistant || !entry || !entry->canDrive || VehicleRiderState() != VehicleRidingState::Riding) return;
  SetVehicleRiderState(VehicleRidingState::Collision);
}

void xqVehicleRider::SetRigidbodyVelocity(Vector3 velocity) {
  if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetVelocity(velocity);
}

// A character without a ragdoll component counts as not ragdolled.
bool xqVehicleRider::IsRagdolled() const {
  Ragdoll* r = ragdoll_.get();
  return r && r->isActive();
}

}  // namespace com::kestrun::games
