#pragma once
// One wheel of a car: sits beside a WheelCollider, says which axle and side it is on and
// what it does (steer, drive, brake, handbrake), and poses the visible wheel model.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/WheelCollider.h"

enum class CarAxle { Front, Rear };

class CarWheel : public Behaviour {
 public:
  CarAxle axle = CarAxle::Front;
  bool isLeft = true;
  bool canSteer = false;
  bool canPower = false;
  bool canBrake = true;
  bool canHandbrake = false;
  // Degrees the model leans in at the top (showroom suspension setting; visual only).
  float camber = 0;
  Ref<GameObject> wheelModel;  // the visible wheel, posed after every frame

  // The first WheelCollider beside it; found once and kept while it lives (the car asks
  // for it several times per wheel and physics step).
  WheelCollider* wheelCollider() const {
    WheelCollider* wheel = wheelCollider_.get();
    return wheel ? wheel : FindWheelCollider();
  }
  void LateUpdate() override;

 private:
  WheelCollider* FindWheelCollider() const;
  mutable Ref<WheelCollider> wheelCollider_;
};
