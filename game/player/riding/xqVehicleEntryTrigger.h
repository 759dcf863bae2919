#pragma once
// A trigger volume beside one door of a vehicle: a rider standing in it and facing the
// vehicle has this door's seat chosen for it, so boarding skips the door probe.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace com::kestrun::games {

class xqVehicleAssistant;
class xqVehicleRider;
struct xqVehicleEntry;

class xqVehicleEntryTrigger : public Behaviour {
 public:
  std::string entryName, seatName;
  float triggerAngle = 90;
  int triggerLayerMask = 1 << 8;
  std::string triggerTag = "Player";
  bool debugMode = false;
  Ref<GameObject> riderObject;
  Ref<xqVehicleRider> vehicleRider;
  int seatIndex = -1;
  float angle = 0;
  Ref<xqVehicleAssistant> vehicleAssistant;

  bool IsAvailable() const { return isAvailable_; }
  virtual void SetIsAvailable(bool value) { isAvailable_ = value; }
  // The named entry; none once its vehicle is gone.
  xqVehicleEntry* vehicleEntry() const;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  // Degrees between the target's forward and the flat direction from it to this trigger.
  virtual float GetAngle(const Transform& target);

 protected:
  virtual Routine StartRoutine();

 private:
  // The rider on the collider's root when that root is an accepted rider, else none.
  xqVehicleRider* AcceptedRider(Collider& other) const;
  void WriteChoice(xqVehicleRider& rider);

  bool isAvailable_ = false;
  xqVehicleEntry* vehicleEntry_ = nullptr;
};

}  // namespace com::kestrun::games
