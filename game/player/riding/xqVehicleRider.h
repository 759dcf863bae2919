#pragma once
// The character side of vehicle riding: a press of the enter input (or `EnterVehicle`)
// finds a free seat behind a door, plays the entry animations while the character is
// pulled onto the seat, hands the vehicle over, then keeps hands and feet on the seat's
// grips. Leaving (animated, instant, as a ragdoll) and interruption end a ride
// (xqVehicleRiderExit.cpp). Armed characters carry its melee or shooter kind.
#include <string>
#include <vector>

#include "game/player/riding/xqQXTCast.h"
#include "game/player/riding/xqVehicleEntry.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/packages/thirdperson/GenericInput.h"
#include "platform/packages/thirdperson/Health.h"

class CapsuleCollider;
class HeadTrack;
class Ragdoll;

namespace com::kestrun::games {

class xqThirdPersonInput;
class xqThirdPersonController;
class xqVehicleAssistant;

// The animator's integer "VehicleRiderState".
enum class VehicleRidingState { None = 0, Enter, Riding, RidingReverse, GearUp, GearDown, Collision, Exit };
// The animator's float "VehicleRidingMode"; Riding is a passenger.
enum class VehicleRidingMode { None = 0, Riding, Driving };

class xqVehicleRider : public Behaviour, public IQXTColliderFilter, public AnimatorIKReceiver {
 public:
  xqVehicleRider();

  GenericInput enterInput{"E", "E", "E"};
  GenericInput exitInput{"Q", "Q", "Q"};
  float ridingCapsuleColliderHeight = 0.9f;
  Vector3 ridingCapsuleColliderCenter{0, 0.5f, 0};
  bool applyVehicleSpeedOnExit = true;
  int exitGroundLayerMask = 17;        // layers 0 and 4
  int exitObstacleLayerMask = 135169;  // layers 0, 12 and 17
  int doorLayerMask = 1 << 29;
  xqQXTCapsuleCast doorCheckCaster;
  bool useForceExitRagdoll = true;
  Damage forceExitDamage;  // 30 points, no hit reaction
  float minForceExitVehicleSpeed = 5;  // m/s
  float exitRagdollForce = 8;

  Event<> OnStartRiderEnter, OnStartAction, OnStartRiderExit, OnFinishAction, OnInterruptedAction;

  bool debugMode = false;
  bool isOnAction = false;
  // Set by a destroyed vehicle: enter and exit are blocked.
  bool lockInput = false;
  bool isPlayer = false;
  bool hasInterrupted = false;
  int seatIndex = -1;
  Ref<xqVehicleAssistant> vehicleAssistant;

  Vector3 exitPosition;
  Quaternion exitRotation;

  // ---- properties
  bool IsAvailable() const { return isAvailable_; }
  virtual void SetIsAvailable(bool value) { isAvailable_ = value; }
  virtual float AnimationSpeed() const;
  virtual void SetAnimationSpeed(float value);
  VehicleRidingMode VehicleRidingModeState() const { return vehicleRidingModeState_; }
  virtual void SetVehicleRidingModeState(VehicleRidingMode mode);
  VehicleRidingState VehicleRiderState() const { return vehicleRiderState_; }
  virtual void SetVehicleRiderState(VehicleRidingState state);
  // The entry being used; none once its vehicle is gone.
  xqVehicleEntry* vehicleEntry() const;
  void SetVehicleEntry(xqVehicleAssistant* owner, xqVehicleEntry* entry);
  VehicleEntrySeat* Seat() const;
  bool IsMultiSeat() const;
  const xqMatchTarget* EnterMatchTarget() const;
  const xqMatchTarget* ExitMatchTarget() const;
  xqThirdPersonInput* tpInput() const { return tpInput_.get(); }
  // Every collider of the rider and its children, collected when it wakes.
  const std::vector<Ref<Collider>>& colliders() const { return colliders_; }

  // ---- engine hooks
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnAnimatorIK(int layerIndex) override;

  bool FilterCollider(Collider* other) final;

  virtual void OnIKHands(Animator& animator);
  virtual void OnIKFeet(Animator& animator);
  virtual void MatchTarget(Animator& animator, Vector3 position, Quaternion rotation, AvatarTarget target,
                           float normalizedTime, const MatchTargetWeightMask& weights, float start, float end);
  // Along the seat's spline: forwards when entering, backwards when leaving.
  virtual void MatchTarget(bool enter, float normalizedTime);
  virtual void EnterInput();
  virtual void EnterVehicle();
  virtual void ExitInput();
  virtual void ExitVehicle();
  virtual void SetHeadTrackCamera(GameObject* camera);
  virtual void ResetHeadTrackCamera();
  virtual void SetCharacterCamera(GameObject* camera);
  virtual void ResetCharacterCamera();
  virtual void SetCapsuleEnable(CapsuleCollider* capsule, bool enable);
  virtual void SetCapsuleCollider(CapsuleCollider* capsule, float height, Vector3 center);
  virtual bool FindEntry();
  virtual void ChangeRidingDirection(bool forward);
  virtual void ChangeGear(bool gearUp);
  virtual void ResetGearState();
  virtual void RidingCollision();
  virtual void SetRigidbodyVelocity(Vector3 velocity);
  virtual bool HasWeapon() { return false; }
  virtual bool IsRagdolled() const;
  virtual bool HasInterrupted() const { return hasInterrupted; }
  virtual bool EnterEntryCondition() const { return IsAvailable() && !isOnAction; }
  virtual bool ExitEntryCondition(float colliderRadius, float colliderHeight);
  virtual void EnterEntry();
  virtual void ExitEntry(bool useAnimation);
  virtual void ExitByRagdoll(const Damage& damage, Vector3 direction, float force);
  virtual void CheckChainedAction() {}
  virtual void EnterActionState();
  virtual void ExitActionState(bool byRagdoll);
  virtual void Interrupt();

 protected:
  // Armed riders run this to its end before their own start.
  virtual Routine StartRoutine();
  Animator* animator() const;
  HeadTrack* headTrack() const;
  xqThirdPersonController* motor() const;
  CapsuleCollider* capsule() const;
  // The vehicle's node, or none.
  Transform* VehicleNode() const;
  // The enter or exit animation driver of the late update.
  void DriveAnimation(bool enter);
  void PlayAction(const xqMatchTarget* target, const char* seatAnimation);
  // A hand or foot held at `target` with full weights, or let go (weights 0) without one.
  static void SetGoal(Animator& animator, AvatarIKGoal goal, GameObject* target);
  // The character back on its feet: motor, inputs, head track, capsule and camera.
  void RestoreCharacter();
  void ClearEntry();
  // The hub takes the player back on foot, when there is a hub.
  void HandOverToFoot();

 private:
  bool isAvailable_ = false;
  VehicleRidingMode vehicleRidingModeState_ = VehicleRidingMode::None;
  VehicleRidingState vehicleRiderState_ = VehicleRidingState::None;
  xqVehicleEntry* vehicleEntry_ = nullptr;
  Ref<xqVehicleAssistant> entryOwner_;
  Ref<xqThirdPersonInput> tpInput_;
  Ref<Ragdoll> ragdoll_;
  Ref<HeadTrack> headTrack_;
  std::vector<Ref<Collider>> colliders_;
  MatchTargetWeightMask weightMask_;
  Ref<GameObject> characterCamera_;
  float oldHeadTrackBodyWeight_ = 0;
  int vehicleRidingModeHash_ = 0, vehicleRiderStateHash_ = 0, animationSpeedHash_ = 0;
};

}  // namespace com::kestrun::games
