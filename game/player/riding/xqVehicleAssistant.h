#pragma once
// The vehicle side of riding: the vehicle's entries and seats, admission of riders, the
// doors, the riders' colliders kept out of the vehicle's collisions, speed and ground
// contact, the vehicle's control and camera handed to the driver and back, riders thrown
// out as ragdolls, and the vehicle destroyed when its health is gone.
#include <functional>
#include <string>

#include "game/player/riding/xqCharacterLayers.h"
#include "game/player/riding/xqQXTCast.h"
#include "game/player/riding/xqVehicleEntry.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

class Camera;
class CarCamera;
class Rigidbody;

namespace com::kestrun::games {

class xqVehicleRider;

enum class xqRiderBehaviourOnVehicleDestroy { None = 0, DestroyAndRagdollExit, DestroyAndInstantExit, DontDestroy };

class xqVehicleAssistant : public xqHealthController, public IQXTColliderFilter {
 public:
  using VehicleType = games::VehicleType;

  bool useHealth = true;
  bool destroySelf = false;
  float destroyDelay = 3;
  xqRiderBehaviourOnVehicleDestroy riderBehaviourOnVehicleDestroy = xqRiderBehaviourOnVehicleDestroy::None;
  std::string boardingCameraState = "CarRider_Boarding";
  int groundLayerMask = 1;
  xqQXTBoxCast groundCaster;
  int obstacleLayerMask = 1;
  xqQXTBoxCast crashCaster;
  xqVehicleEntryList entryList;
  VehicleType vehicleType = VehicleType::None;
  bool useFreeze = false;
  float minGroundDistance = 0.3f;
  float maxExitVehicleSpeed = 1;  // m/s

  Event<> OnStartRiderEnter, OnStartAction, OnStartRiderExit, OnFinishAction, OnInterruptedAction;
  Event<GameObject*> OnCrash;

  bool debugMode = false;
  // A driver controls the vehicle.
  bool isOnAction = false;
  bool isPlayerOnBoard = false;
  // The body's speed in m/s, measured each physics step.
  float speed = 0;
  Ref<CarCamera> vehicleCamera;
  Ref<Camera> vehicleMainCamera;
  float originMass = 0;
  CoroutineHandle WaitUntilStabledRoutine;
  bool isDestroySelfTriggered = false;
  Ref<xqVehicleRider> playerRider;

  bool IsAvailable() const { return isAvailable_; }
  virtual void SetIsAvailable(bool value) { isAvailable_ = value; }
  virtual float Speed() const { return speed; }
  virtual bool IsGrounded() const { return true; }
  virtual bool IsOverturned() const;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  bool FilterCollider(Collider* other) final;
  virtual void IgnoreColliders(Collider* collider, bool ignore);
  virtual void IgnoreColliders(Collider* collider, const std::vector<Ref<Collider>>& others, bool ignore);
  virtual Routine DelayedIgnoreCollision(Ref<Collider> collider, bool ignore, float delay);
  virtual void SetVehicleController(xqVehicleRider* rider, bool enable, bool autoDrive);
  virtual void SetVehicleRigidbody(bool enable, bool freeze);
  virtual void SetFreezeRigidbody(bool freeze);
  virtual bool FindVehicleCamera();
  virtual void SetVehicleCameraController(xqVehicleRider* rider, bool enable);
  virtual Routine WaitUntilStabled(std::function<void()> callback);
  virtual void OnReceiveDamage(const Damage& damage);
  virtual bool EnterEntryCondition() const { return true; }
  virtual bool ExitEntryCondition() { return true; }
  virtual xqVehicleEntry* SetEntry(xqVehicleEntry* entry, xqVehicleRider* rider, VehicleSeatState state);
  virtual bool HasEmptySeat();
  virtual bool HasAllSeatOccupied() { return VehicleEntryExtension::HasAllSeatOccupied(&entryList); }
  virtual bool IsAllRidersOnBoard() { return VehicleEntryExtension::IsAllRidersOnBoard(&entryList); }
  virtual void ApplyRagdollForce(const Damage& damage, Vector3 direction, float force);
  virtual Routine DoorAnimation(xqVehicleEntry* entry, bool isGroupEntry);
  virtual bool EnterEntry(xqVehicleEntry* entry, xqVehicleRider* rider);
  virtual bool ExitEntry(xqVehicleEntry* entry, xqVehicleRider* rider);
  virtual void EnterActionState(xqVehicleRider*) {}
  virtual void ExitActionState(xqVehicleEntry* entry, xqVehicleRider* rider);
  virtual void Interrupt(xqVehicleRider* rider);

  Rigidbody* rb() const { return rb_.get(); }
  // The entry of this vehicle's list, or none when it is not one of them.
  xqVehicleEntry* OwnEntry(const xqVehicleEntry* entry);

 protected:
  bool Admits(const xqVehicleEntry* entry) const;
  // One curve of the door, frame by frame, ending exactly at the curve's end pose.
  Routine MoveDoor(xqVehicleEntry* entry, bool open);
  void StartDoor(xqVehicleEntry* entry, bool anyOperation);
  // Collisions between the rider's colliders and the vehicle's, switched off or back on.
  void IgnoreRider(xqVehicleRider& rider, bool ignore);

 private:
  bool isAvailable_ = false;
  int damageListener_ = 0;
  Ref<Rigidbody> rb_;
  std::vector<Ref<Collider>> colliders_;
};

}  // namespace com::kestrun::games
