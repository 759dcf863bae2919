/*
 * Gives a car an AI driver: each physics step Goal picks the point to head for, and FixedUpdate
 * turns it into a steering value and a speed in km/h for CarSteering::Drive. Awake sets
 * externalController, which makes CarController keep the inputs it finds instead of reading the
 * player's.
 */
#include "platform/packages/carphysics/CarAIController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/carphysics/CarSteering.h"

namespace {
constexpr float kComfortableBraking = 4;  // m/s² the driver plans to brake with
}  // namespace

void CarAIController::Awake() {
  car_ = GetComponent<CarController>();
  if (car_) car_->externalController = true;
}

// Without its driver the car goes back to its player's controls.
void CarAIController::OnDestroy() {
  if (car_) car_->externalController = false;
}

bool CarAIController::Goal(Vector3& goal) {
  if (mode == Mode::FollowTarget) {
    if (!target) return false;
    goal = target->transform().position();
    return true;
  }
  if (waypoints.empty() || finished_) return false;
  Vector3 here = transform().position();
  // Height is dropped, so a waypoint set above or below the road can still be reached.
  auto flat = [](Vector3 v) { return Vector3{v.x, 0, v.z}; };
  while (Vector3::Distance(flat(here), flat(waypoints[static_cast<size_t>(waypointIndex_)])) < waypointReachDistance) {
    if (waypointIndex_ + 1 < static_cast<int>(waypoints.size())) {
      ++waypointIndex_;
    } else if (loop && waypoints.size() > 1) {
      waypointIndex_ = 0;
    } else {
      finished_ = true;
      return false;
    }
  }
  goal = waypoints[static_cast<size_t>(waypointIndex_)];
  return true;
}

void CarAIController::FixedUpdate() {
  CarController* car = car_.get();
  if (!car) return;
  Vector3 goal;
  float desired = 0;
  float steer = 0;
  if (Goal(goal)) {
    steer = CarSteering::SteerTowards(*car, transform(), goal);
    desired = CarSteering::CornerSpeed(maximumSpeed, cornerSlowdown, steer);
    if (mode == Mode::FollowTarget) {
      // Slow down in time to halt `stopDistance` short of the target.
      float room = Vector3::Distance(transform().position(), goal) - stopDistance;
      // From v² = 2·a·d: 14 m away with a stopDistance of 6 leaves 8 m, so at most sqrt(2·4·8) = 8
      // m/s, or 28.8 km/h.
      desired = room <= 0 ? 0 : std::min(desired, 3.6f * std::sqrt(2 * kComfortableBraking * room));
    }
  }
  // With no goal both values are still 0, so the car is told to stop rather than left on its last
  // inputs.
  CarSteering::Drive(*car, steer, desired);
}
