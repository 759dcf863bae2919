#pragma once
// The small followers of the pick-up drive: the cameras that keep the car in view, the
// car's shadow, and a simple car that loops round a path of child points.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

// Heads straight for the target at the car's speed counter.
class CameraFollowOwn : public Behaviour {
 public:
  Ref<GameObject> target;
  float followSpeed = 5;
  void Update() override;
};

// Keeps over the target, at its own depth.
class CameraFollow : public Behaviour {
 public:
  Ref<GameObject> target;
  void Update() override;
};

// Lies beside the car, on the side its turn about z points to.
class ShadowController : public Behaviour {
 public:
  static constexpr float kDegreesToRadians = 0.017453292f;
  Ref<GameObject> mainCar;
  void Start() override;
  void Update() override;

 private:
  Ref<GameObject> car_;
};

class CarMovment : public Behaviour {
 public:
  Ref<GameObject> path;
  float speed = 5;
  float maxDistanceToGoal = 0.1f;
  void Start() override;
  void Update() override;

 private:
  std::vector<Vector3> waypoints_;
  size_t current_ = 0;
};
