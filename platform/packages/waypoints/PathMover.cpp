/*
 * Walks an object along a path by a single tween whose clock counts distance, not time. StartMove,
 * SetPath and GoToWaypoint all lead to Walk, which replaces the running tween and measures the way
 * ahead; pausing and speed changes then act on that tween. currentPoint compares the tween's
 * progress with the measured lengths, so both must come from the same Walk.
 */
#include "platform/packages/waypoints/PathMover.h"

#include <string>

#include "platform/engine/Engine.h"

namespace {
// A walk with nowhere to go still ends through its tween, a moment later.
constexpr float kShortestWalk = 0.001f;
}  // namespace

void PathMover::StartMove() { Walk(startPoint, false); }

void PathMover::Walk(int from, bool paused) {
  WaypointPath* p = pathContainer.get();
  // Checked before the kill, so a refused start leaves the walk under way as it was.
  if (!p || from < 0 || from >= static_cast<int>(p->points.size())) {
    Debug::LogError("Path mover " + name() + ": no path or waypoint " + std::to_string(from) + " outside it");
    return;
  }
  tween_.Kill();
  const std::vector<Vector3>& points = p->points;
  std::vector<Vector3> ahead(points.begin() + from + 1, points.end());
  lengths_.assign(1, 0);
  // Running sums: points at 0, 3 and 7 on a line, walked from the first, give {0, 3, 7}; the last
  // sum is the tween's length.
  for (size_t i = static_cast<size_t>(from) + 1; i < points.size(); ++i)
    lengths_.push_back(lengths_.back() + Vector3::Distance(points[i - 1], points[i]));
  from_ = from;
  transform().SetPosition(points[static_cast<size_t>(from)]);
  // One second of the tween is one unit of the way: its time scale is the speed.
  Ref<PathMover> self(this);
  tween_ = Tweening::Path(transform(), std::move(ahead), std::max(lengths_.back(), kShortestWalk))
               .SetEase(Ease::Linear)
               .SetTimeScale(speed)
               .OnComplete([self] {
                 if (PathMover* m = self.get()) m->movementEnd.Invoke();
               });
  if (paused) tween_.Pause();
}

void PathMover::Pause() { tween_.Pause(); }

void PathMover::Resume() { tween_.Play(); }

void PathMover::ChangeSpeed(float value) {
  speed = value;
  tween_.SetTimeScale(value);
}

int PathMover::currentPoint() const {
  if (!tween_) return startPoint;
  const float along = tween_.IsComplete() ? lengths_.back() : tween_.Elapsed();
  // With lengths {0, 3, 7} and 5 units gone the count stops at 1, as 7 still lies ahead.
  int passed = 0;
  while (passed + 1 < static_cast<int>(lengths_.size()) && lengths_[static_cast<size_t>(passed) + 1] <= along) ++passed;
  return from_ + passed;
}

void PathMover::SetPath(WaypointPath* path) {
  pathContainer = path;
  Walk(0, false);
}

void PathMover::GoToWaypoint(int index) {
  WaypointPath* p = pathContainer.get();
  if (!p || index < 0 || index >= static_cast<int>(p->points.size())) {
    Debug::LogError("Path mover " + name() + ": no waypoint " + std::to_string(index) + " to go to");
    return;
  }
  Walk(index, tween_.IsActive() && !tween_.IsPlaying());
}
