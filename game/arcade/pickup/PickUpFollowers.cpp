/*
 * Places cameras, a shadow and a looping car anew on each Update, from the position of a target or
 * a list of points. The chasing camera and the looping car share MoveTowards, which limits a step
 * and never overshoots; the other two jump straight to their place. A missing target leaves the
 * object where it is.
 */
#include "game/arcade/pickup/PickUpFollowers.h"

#include <cmath>

#include "game/arcade/pickup/CarManger_PickEmUp.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace {
// Takes at most maxStep along the straight line: from x 0 to x 10 with steps of 4 it gives 4, 8,
// then exactly 10. The test for length 0 keeps the division below from dividing by zero.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
  const Vector3 d = to - from;
  const float length = d.magnitude();
  if (length <= maxStep || length == 0) return to;
  return from + d * (maxStep / length);
}
}  // namespace

void CameraFollowOwn::Update() {
  GameObject* t = target.get();
  if (!t) {
    Debug::LogError("No target assigned to the SmoothFollowCamera script!");
    return;
  }
  // The field's default of 5 is overwritten here on each Update before it is used.
  followSpeed = CarManger_PickEmUp::SpeedCustom;
  transform().SetPosition(
      MoveTowards(transform().position(), t->transform().position(), followSpeed * Time::fixedDeltaTime()));
}

void CameraFollow::Update() {
  GameObject* t = target.get();
  if (!t) return;
  const Vector3 at = t->transform().position();
  transform().SetPosition({at.x, at.y, transform().position().z});
}

void ShadowController::Start() { car_ = mainCar; }

void ShadowController::Update() {
  GameObject* car = car_.get();
  if (!car) return;
  const float a = car->transform().eulerAngles().z * kDegreesToRadians;
  // The offset is one unit long: a turn of 0 degrees puts the shadow at y + 1, a turn of 90
  // degrees at x + 1.
  transform().SetPosition(car->transform().position() + Vector3{std::sin(a), std::cos(a), 0});
}

// The points are read once as plain positions, so children moved later do not change the route.
void CarMovment::Start() {
  waypoints_.clear();
  if (GameObject* p = path.get())
    for (Transform* child : p->transform().children()) waypoints_.push_back(child->position());
}

void CarMovment::Update() {
  if (waypoints_.empty()) return;
  const Vector3 goal = waypoints_[current_];
  transform().SetPosition(MoveTowards(transform().position(), goal, speed * Time::deltaTime()));
  const Vector3 to = goal - transform().position();
  const float angle = std::atan2(to.y, to.x) / ShadowController::kDegreesToRadians;
  transform().SetRotation(Quaternion::Euler(0, 0, angle));
  // The remainder closes the loop: with three points, index 2 is followed by 0.
  if (Vector3::Distance(transform().position(), goal) <= maxDistanceToGoal) current_ = (current_ + 1) % waypoints_.size();
}
