#pragma once
// One wheel of a car: sits beside a WheelCollider and says which axle and side it is on
// and what it does (steer, drive, brake, handbrake). Whoever draws a wheel poses it from
// the collider's GetWorldPose.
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
  // Degrees the wheel leans in at the top (showroom suspension setting; visual only).
  float camber = 0;

  // The first WheelCollider beside it; found once and kept while it lives (the car asks
  // for it several times per wheel and physics step).
  WheelCollider* wheelCollider() const {
    WheelCollider* wheel = wheelCollider_.get();
    return wheel ? wheel : FindWheelCollider();
  }

 private:
  WheelCollider* FindWheelCollider() const;
  mutable Ref<WheelCollider> wheelCollider_;
};
