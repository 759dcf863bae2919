#pragma once
// An AI driver for a CarController on the same object (police, racing opponents): it
// chases a target or follows waypoints, writing the car's inputs every physics step.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class CarController;

class CarAIController : public Behaviour {
 public:
  enum class Mode { FollowTarget, FollowWaypoints };

  Mode mode = Mode::FollowWaypoints;
  Ref<GameObject> target;           // FollowTarget
  std::vector<Vector3> waypoints;   // FollowWaypoints, world positions
  bool loop = true;                 // back to the first waypoint after the last
  float maximumSpeed = 100;         // km/h
  float stopDistance = 6;           // FollowTarget: brakes to a halt this close
  float waypointReachDistance = 8;  // a waypoint counts as passed this close
  float cornerSlowdown = 0.6f;      // share of speed kept for a full-lock corner

  int currentWaypoint() const { return waypointIndex_; }
  bool finished() const { return finished_; }  // last waypoint reached without loop

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  bool Goal(Vector3& goal);
  Ref<CarController> car_;
  int waypointIndex_ = 0;
  bool finished_ = false;
};
