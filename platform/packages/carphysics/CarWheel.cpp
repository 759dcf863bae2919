#include "platform/packages/carphysics/CarWheel.h"

#include "platform/engine/GameObject.h"

// A component lookup walks every component of the object: done once.
WheelCollider* CarWheel::FindWheelCollider() const {
  WheelCollider* wheel = GetComponent<WheelCollider>();
  wheelCollider_ = wheel;
  return wheel;
}
