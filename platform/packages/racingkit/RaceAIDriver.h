#pragma once
// The racing kit's own opponent driver: it drives the car on its object round the race's
// route, checkpoint after checkpoint and lap after lap, while the race lets it. Unlike the
// car package's AI controller it belongs to the race and goes with it.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class CarController;

class RaceAIDriver : public Behaviour {
 public:
  std::vector<Vector3> route;  // world positions, in order; the route loops
  float maximumSpeed = 90;     // km/h
  float cornerSlowdown = 0.6f;
  float reachDistance = 10;
  // Held on the grid (brakes on) until the race releases it.
  bool held = true;

  int currentPoint() const { return point_; }

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;

 private:
  Ref<CarController> car_;
  int point_ = 0;
};
