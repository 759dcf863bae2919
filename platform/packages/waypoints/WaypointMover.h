#pragma once
// The waypoint-path package: a path of points and a mover that carries its object along
// one, from a chosen start point, at a steady speed.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class WaypointPath : public Behaviour {
 public:
  std::vector<Vector3> points;
};

class WaypointMover : public Behaviour {
 public:
  Ref<WaypointPath> path;
  float speed = 8;
  bool loop = true;

  int currentPoint() const { return current_; }
  // Moves on `path` from point `startPoint`; a missing path or a start outside it is
  // logged and leaves the mover as it was.
  void SetPath(WaypointPath* newPath, int startPoint);

  void Update() override;

 private:
  int current_ = 0;
};
