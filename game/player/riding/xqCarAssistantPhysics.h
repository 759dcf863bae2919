#pragma once
// The vehicle assistant of a car driven by the car-physics controller: the car parks on
// its brakes while nobody drives it, throws its riders out when it crashes or overturns,
// and ties riding to the open world (boarding hands the world over to driving; the car
// stays unavailable in a challenge).
#include "game/player/riding/QXTUtilities.h"
#include "game/player/riding/xqVehicleAssistant.h"

class CarController;

namespace com::kestrun::games {

class xqCarAssistantPhysics : public xqVehicleAssistant {
 public:
  xqCarAssistantPhysics();

  bool useOverturnedRagdoll = true;
  Damage overturnedDamage;
  bool overturnedDamageByVelocity = true, overturnedForceByVelocity = true;
  float overturnedRagdollForce = 10;
  bool useCrashRagdoll = true;
  Damage crashDamage;
  float upwardAngle = 30;  // degrees
  float crashRagdollForce = 45;
  xqFloatOrigin crashVelocity{30};  // m/s
  int lastGear = 0;
  Ref<CarController> carController;

  bool IsGrounded() const override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void SetVehicleController(xqVehicleRider* rider, bool enable, bool autoDrive) override;
  void SetVehicleCameraController(xqVehicleRider* rider, bool enable) override;
  void OnReceiveDamage(const Damage& damage) override;
  bool EnterEntryCondition() const override;
  bool ExitEntryCondition() override;
  bool EnterEntry(xqVehicleEntry* entry, xqVehicleRider* rider) override;
  void EnterActionState(xqVehicleRider* rider) override;

 private:
  void CheckOverturn();
  void WatchGear();
  void Release(bool autoDrive);
};

}  // namespace com::kestrun::games
