/*
 * Steps an object towards its current waypoint each frame and turns it to face the way it goes.
 * SetPath places it on the start point, and Update moves on from there; the index runs one past
 * the last point, where it wraps or, without loop, rests.
 */
#include "platform/packages/waypoints/WaypointMover.h"

#include <string>

#include "platform/engine/Engine.h"

void WaypointMover::SetPath(WaypointPath* newPath, int startPoint) {
  if (!newPath || startPoint < 0 || startPoint >= static_cast<int>(newPath->points.size())) {
    Debug::LogError("Waypoint mover: no path or start point " + std::to_string(startPoint) + " outside it");
    return;
  }
  path = newPath;
  current_ = startPoint;
  transform().SetPosition(newPath->points[static_cast<size_t>(startPoint)]);
}

void WaypointMover::Update() {
  WaypointPath* p = path.get();
  if (!p || p->points.empty()) return;
  int count = static_cast<int>(p->points.size());
  if (current_ >= count) {
    if (!loop) return;
    current_ = 0;
  }
  Vector3 goal = p->points[static_cast<size_t>(current_)];
  Vector3 to = goal - transform().position();
  float step = speed * Time::deltaTime();
  // Snapping within one step prevents overshoot: at speed 8 and a 0.02 s frame, a goal 0.16 away
  // is reached.
  if (to.magnitude() <= step) {
    transform().SetPosition(goal);
    current_ += 1;
    return;
  }
  transform().SetPosition(transform().position() + to.normalized() * step);
  transform().SetRotation(Quaternion::LookRotation(to));
}
