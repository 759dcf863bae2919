#pragma once
// The waypoint package's tween mover: carries its object once along a path by one tween of
// the tweening package, at a speed that may change on the way. Pausing every tween (or
// this mover's) stops it where it stands; the end of the walk raises `movementEnd`, which
// scenes bind to.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/packages/tweening/Tween.h"
#include "platform/packages/waypoints/WaypointMover.h"

class PathMover : public Behaviour {
 public:
  Ref<WaypointPath> pathContainer;
  float speed = 5;
  // The waypoint a walk starts from.
  int startPoint = 0;
  Event<> movementEnd;

  // Starts from `startPoint`; without a path (or with a start outside it) logs an error
  // and stays where it is.
  void StartMove();
  // Holds the walk where it stands until Resume (a wait of 0).
  void Pause();
  void Resume();
  // Also the speed of the walk under way.
  void ChangeSpeed(float value);
  float Speed() const { return speed; }
  // The last waypoint reached (or started from).
  int currentPoint() const;
  // A path given at run time: the walk starts on it at once, from its first waypoint.
  void SetPath(WaypointPath* path);
  // Jumps to waypoint `index` and walks on from there, paused if the walk was paused;
  // an index outside the path is logged and changes nothing.
  void GoToWaypoint(int index);
  // The walk's tween; empty before the first start.
  const Tween& tween() const { return tween_; }

 private:
  void Walk(int from, bool paused);

  Tween tween_;
  int from_ = 0;
  // Distances from the start waypoint to each later one, along the path.
  std::vector<float> lengths_;
};
