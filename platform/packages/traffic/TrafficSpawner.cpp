/*
 * Tops up cars and pedestrians on a timer and moves them along their lanes. Update counts time and
 * calls Refill, which sweeps both lists before filling them, so places freed by inactive objects
 * count as room in the same pass. Fill gives a new object a TrafficLaneFollower with its own copy
 * of the lane, and from then on FixedUpdate moves the object without the spawner.
 */
#include "platform/packages/traffic/TrafficSpawner.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"

void TrafficSpawner::Update() {
  sinceRefill_ += Time::deltaTime();
  if (sinceRefill_ < spawnInterval) return;
  sinceRefill_ = 0;
  Refill();
}

void TrafficSpawner::Refill() {
  Sweep(cars_);
  Sweep(pedestrians_);
  Fill({cars_, carTemplates, carLanes, totalCarCount, spawnAmount, carSpeed}, nextCarLane_);
  Fill({pedestrians_, pedestrianTemplates, pedestrianLanes, totalPedestrianCount, spawnAmount, pedestrianSpeed},
       nextPedestrianLane_);
}

void TrafficSpawner::Sweep(std::vector<Ref<GameObject>>& list) {
  for (auto& spawned : list)
    if (GameObject* go = spawned.get(); go && !go->activeSelf()) Object::Destroy(go);
  std::erase_if(list, [](const Ref<GameObject>& r) { return !r || !r->activeSelf(); });
}

void TrafficSpawner::Fill(const Spawned& kind, size_t& nextLane) {
  if (kind.templates.empty() || kind.lanes.empty()) return;
  // With a limit of 20, 15 in the list and a batch of 10, room is 5. A list over its limit gives a
  // negative room, and the loop does not run.
  int room = std::min(kind.limit - static_cast<int>(kind.list.size()), kind.batch);
  Transform* parent = container ? &container->transform() : nullptr;
  for (int i = 0; i < room; ++i) {
    // The counter lives on between refills, so spawns rotate through the lanes. A lane skipped
    // below still uses up one turn of this batch.
    const TrafficLane& lane = kind.lanes[nextLane++ % kind.lanes.size()];
    if (lane.points.size() < 2) {
      Debug::LogWarning("Traffic lane with fewer than two points skipped");
      continue;
    }
    const Prefab& made = kind.templates[nextCarTemplate_++ % kind.templates.size()];
    Vector3 heading = lane.points[1] - lane.points[0];
    GameObject* go = Object::Instantiate(made, lane.points[0], Quaternion::LookRotation(heading));
    if (parent) go->transform().SetParent(parent, true);
    auto* follower = go->AddComponent<TrafficLaneFollower>();
    follower->lane = lane;
    follower->speed = kind.speed;
    kind.list.push_back(go);
  }
}

void TrafficLaneFollower::FixedUpdate() {
  size_t count = lane.points.size();
  if (count < 2 || nextPoint < 0) return;
  if (static_cast<size_t>(nextPoint) >= count) {
    if (!lane.loop) return;
    // Point 0 becomes the next goal, so a looping lane closes with a straight run from its last
    // point to its first.
    nextPoint = 0;
  }
  Vector3 at = transform().position();
  Vector3 goal = lane.points[static_cast<size_t>(nextPoint)];
  Vector3 to = goal - at;
  float step = speed * Time::fixedDeltaTime();
  // A step that would reach or pass the goal is cut short to land on it; the distance left over is
  // not carried into the next piece.
  Vector3 next = to.magnitude() <= step ? goal : at + to.normalized() * step;
  if (to.magnitude() <= step) nextPoint += 1;
  Quaternion heading = to.sqrMagnitude() > 1e-6f ? Quaternion::LookRotation(to) : transform().rotation();
  if (Rigidbody* body = GetComponent<Rigidbody>(); body && body->isKinematic()) {
    body->MovePosition(next);
    body->MoveRotation(heading);
  } else {
    transform().SetPositionAndRotation(next, heading);
  }
}
