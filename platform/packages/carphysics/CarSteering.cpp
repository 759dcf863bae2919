/*
 * Computes a driver's steering and wanted speed, then writes them into the car's input fields. The
 * functions keep no state, so Drive must be called again as the speed changes.
 */
#include "platform/packages/carphysics/CarSteering.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/packages/carphysics/CarController.h"

namespace CarSteering {
// With a steerAngle of 38, a goal 19 degrees to the right gives 0.5. The floor of 1 prevents
// division by zero.
float SteerTowards(const CarController& car, const Transform& from, Vector3 goal) {
  Vector3 local = from.InverseTransformPoint(goal);
  float angle = std::atan2(local.x, local.z) * Mathf::Rad2Deg;
  return Mathf::Clamp(angle / std::max(1.0f, car.steerAngle), -1.0f, 1.0f);
}

float CornerSpeed(float maximumSpeed, float cornerSlowdown, float steer) {
  return maximumSpeed * Mathf::Lerp(1, cornerSlowdown, std::fabs(steer));
}

void Drive(CarController& car, float steer, float desired) {
  float speed = car.speed();
  car.steerInput = steer;
  car.throttleInput = 0;
  car.brakeInput = 0;
  car.handbrakeInput = 0;
  if (desired <= 0) {
    if (speed > 3)
      car.brakeInput = 1;
    else
      car.handbrakeInput = 1;
  } else if (speed < desired - 2) {
    car.throttleInput = Mathf::Clamp((desired - speed) / 10, 0.3f, 1.0f);
  } else if (speed > desired + 5) {
    car.brakeInput = Mathf::Clamp01((speed - desired) / 20);
  } else {
    // Between 2 km/h below and 5 above the goal, light throttle keeps the pedals from alternating.
    car.throttleInput = 0.2f;
  }
}
}  // namespace CarSteering
