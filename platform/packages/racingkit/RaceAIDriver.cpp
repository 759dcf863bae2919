/*
 * Steers the car towards the current route point on each physics step and moves on to the next
 * point, wrapping at the end, once within reach. Awake takes over the car's controls and OnDestroy
 * hands them back.
 */
#include "platform/packages/racingkit/RaceAIDriver.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/carphysics/CarSteering.h"

void RaceAIDriver::Awake() {
  car_ = GetComponent<CarController>();
  if (car_) car_->externalController = true;
}

void RaceAIDriver::OnDestroy() {
  if (car_) car_->externalController = false;
}

void RaceAIDriver::FixedUpdate() {
  CarController* car = car_.get();
  if (!car) return;
  if (held || route.empty()) {
    CarSteering::Drive(*car, 0, 0);
    return;
  }
  Vector3 here = transform().position();
  // Height is dropped so that a route point above or below the car can still be reached.
  auto flat = [](Vector3 v) { return Vector3{v.x, 0, v.z}; };
  if (Vector3::Distance(flat(here), flat(route[static_cast<size_t>(point_)])) < reachDistance)
    point_ = (point_ + 1) % static_cast<int>(route.size());
  Vector3 goal = route[static_cast<size_t>(point_)];
  float steer = CarSteering::SteerTowards(*car, transform(), goal);
  CarSteering::Drive(*car, steer, CarSteering::CornerSpeed(maximumSpeed, cornerSlowdown, steer));
}
