/*
 * Three independent pieces: a suspension that pushes the car up at each wheel every physics step,
 * a trigger that hands a dummy car its next path, and a marker that remembers its parent object.
 */
#include "game/world/StreetVehicles.h"

#include "platform/engine/Engine.h"
#include "platform/packages/waypoints/WaypointMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

void CarSuspension::Start() { rb = GetComponent<Rigidbody>(); }

void CarSuspension::FixedUpdate() {
  Rigidbody* body = rb.get();
  if (!body) return;
  for (const auto& wheel : wheels) {
    GameObject* w = wheel.get();
    if (!w) continue;
    Vector3 at = w->transform().position();
    RaycastHit hit;
    // A wheel with nothing below it adds no force.
    if (!Physics::Raycast(at, Vector3::down(), hit)) continue;
    // The damper works on the whole car's speed, not on the wheel's compression rate.
    float force = springForce * (suspensionHeight - hit.distance) - body->velocity().magnitude() * damperForce;
    // With the default values and a car at rest, a wheel 0.3 above the ground gets 10 * (0.5 -
    // 0.3) = 2 upwards.
    body->AddForceAtPosition(Vector3::up() * force, at);
  }
}

void CarHandleTrigger::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  auto* mover = dumyplayer ? dumyplayer->GetComponent<WaypointMover>() : nullptr;
  if (!mover) {
    Debug::LogWarning(name() + ": no dummy car with a path mover");
    return;
  }
  // Left, right and front share one path and differ in the number passed along; back has its own
  // path.
  switch (direction) {
    case Direction::left:
      mover->SetPath(rightpath.get(), 2);
      break;
    case Direction::right:
      mover->SetPath(rightpath.get(), 0);
      break;
    case Direction::front:
      mover->SetPath(rightpath.get(), 1);
      break;
    case Direction::back:
      mover->SetPath(backpath.get(), 0);
      break;
  }
}

void CarPickManager::OnEnable() {
  if (Transform* parent = transform().parent()) carObject = &parent->gameObject();
}
