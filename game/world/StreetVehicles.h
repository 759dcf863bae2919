#pragma once
// Small pieces for the street's simple cars: a ray-cast suspension, the trigger that
// sends a dummy car along a path, and the marker of a car the walking player may take.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Rigidbody;
class WaypointPath;

class CarSuspension : public Behaviour {
 public:
  std::vector<Ref<GameObject>> wheels;
  float suspensionHeight = 0.5f;
  float springForce = 10;
  float damperForce = 5;
  Ref<Rigidbody> rb;

  void Start() override;
  void FixedUpdate() override;
};

class CarHandleTrigger : public Behaviour {
 public:
  enum class Direction { left = 0, right = 1, front = 2, back = 3 };
  Direction direction = Direction::left;
  Ref<WaypointPath> rightpath;
  Ref<WaypointPath> backpath;
  Ref<GameObject> dumyplayer;

  void OnTriggerEnter(Collider& other) override;
};

class CarPickManager : public Behaviour {
 public:
  enum class VehicleType { personalCar = 0, TrafficCar = 1 };
  VehicleType _vehicleType = VehicleType::personalCar;
  int carPickIndex = 0;
  // The car this marker sits on: its parent, taken when the marker is enabled.
  Ref<GameObject> carObject;

  void OnEnable() override;
};
