/*
 * Walks an agent over the navigation mesh. Each Update places it if needed, takes over the
 * object's position, plans a pending path, advances and writes the position back. SetDestination
 * only records the target, so several calls before an update cost one plan. Disabling drops both
 * placement and path.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/navigation/NavigationWorld.h"

namespace {
// How far from the mesh an agent may stand and still be put onto it.
constexpr float kPlaceDistance = 2;
// Braking never slows an agent below this, so it does reach its stop.
constexpr float kMinApproachSpeed = 0.5f;
}  // namespace

bool NavMeshAgent::Place() {
  if (placed_) return true;
  // Failure is not remembered, so later calls try again until the agent is placed.
  if (!isActiveAndEnabled() || !NavigationWorld::Current().hasMesh()) return false;
  NavMeshHit hit;
  if (!NavigationWorld::Current().SamplePosition(transform().position(), hit, kPlaceDistance)) return false;
  position_ = hit.position;
  if (updatePosition) transform().SetPosition(position_);
  placed_ = true;
  return true;
}

bool NavMeshAgent::isOnNavMesh() { return Place(); }

void NavMeshAgent::OnEnable() {
  // Without any mesh this stays silent, and Update keeps trying.
  if (NavigationWorld::Current().hasMesh() && !Place())
    Debug::LogWarning("Failed to create agent because it is not close enough to the NavMesh");
}

void NavMeshAgent::OnDisable() {
  placed_ = false;
  ResetPath();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  if (!Place()) {
    Debug::LogError("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
    return false;
  }
  destination_ = target;
  pathPending_ = true;
  return true;
}

void NavMeshAgent::ResetPath() {
  pathPending_ = false;
  hasPath_ = false;
  path_.ClearCorners();
  nextCorner_ = 0;
  velocity_ = {};
  currentSpeed_ = 0;
}

float NavMeshAgent::remainingDistance() const {
  if (pathPending_) return std::numeric_limits<float>::infinity();
  if (!hasPath_) return 0;
  float d = 0;
  Vector3 at = position_;
  for (size_t i = nextCorner_; i < path_.corners.size(); ++i) {
    d += Vector3::Distance(at, path_.corners[i]);
    at = path_.corners[i];
  }
  return d;
}

NavMeshPath NavMeshAgent::path() const {
  NavMeshPath p;
  p.status = path_.status;
  if (!hasPath_) return p;
  p.corners.push_back(position_);
  for (size_t i = nextCorner_; i < path_.corners.size(); ++i) p.corners.push_back(path_.corners[i]);
  return p;
}

void NavMeshAgent::Plan() {
  pathPending_ = false;
  NavMeshPath planned;
  NavigationWorld::Current().CalculatePath(position_, destination_, planned);
  path_ = planned;
  hasPath_ = planned.status != NavMeshPathStatus::PathInvalid && !planned.corners.empty();
  // A path of a single corner leaves nothing ahead, and Move then stands still.
  nextCorner_ = hasPath_ ? 1 : 0;  // corner 0 is where the agent stands
}

void NavMeshAgent::Move(float dt) {
  if (!hasPath_ || isStopped || dt <= 0) {
    velocity_ = {};
    return;
  }
  float remaining = remainingDistance();
  float toStop = remaining - stoppingDistance;
  if (toStop <= 1e-4f || nextCorner_ >= path_.corners.size()) {
    velocity_ = {};
    currentSpeed_ = 0;
    return;
  }
  // Braking limits the speed to what `acceleration` can still stop in the distance left,
  // sqrt(2ad): with 8 and 0.25 to go that is 2.
  float desired = speed;
  if (autoBraking)
    desired = std::min(speed, std::max(std::sqrt(2 * acceleration * toStop), std::min(speed, kMinApproachSpeed)));
  currentSpeed_ = Mathf::MoveTowards(currentSpeed_, desired, acceleration * dt);
  // The cap at toStop keeps a long frame from overshooting the stopping distance.
  float step = std::min(currentSpeed_ * dt, toStop);
  Vector3 start = position_;
  // One step may pass several corners: a step of 1 with legs of 0.4 and 2 reaches the first
  // corner, then goes 0.6 along the second. A leg of length 0 takes the first branch, so the
  // division never sees it.
  while (step > 0 && nextCorner_ < path_.corners.size()) {
    Vector3 corner = path_.corners[nextCorner_];
    float leg = Vector3::Distance(position_, corner);
    if (leg <= step) {
      position_ = corner;
      step -= leg;
      nextCorner_++;
    } else {
      position_ += (corner - position_) * (step / leg);
      step = 0;
    }
  }
  velocity_ = (position_ - start) / dt;
}

void NavMeshAgent::Update() {
  if (!Place()) return;
  // The object's transform leads here, so a move made by other code carries into the walk.
  if (updatePosition) position_ = transform().position();
  if (pathPending_) Plan();
  Move(Time::deltaTime());
  if (updatePosition) transform().SetPosition(position_);
}
