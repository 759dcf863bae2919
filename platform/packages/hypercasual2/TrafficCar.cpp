/*
 * Sets the car's velocity anew each physics step, until a hit on the player's car outside play
 * raises `stop`.
 */
#include "platform/packages/hypercasual2/TrafficCar.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"

namespace hypercasual2 {

void TrafficCar::FixedUpdate() {
  if (stop) return;
  Rigidbody* body = GetComponent<Rigidbody>();
  if (!body || body->isKinematic()) return;
  Vector3 v = transform().forward() * speed;
  // The body's own vertical speed is kept, so falling is not cancelled.
  v.y = body->velocity().y;
  body->SetVelocity(v);
}

void TrafficCar::OnCollisionEnter(const Collision& collision) {
  if (!collision.collider || !collision.gameObject().CompareTag("Player")) return;
  // With no callback set, a hit does not stop the car.
  if (gameIsPlaying && !gameIsPlaying()) stop = true;
}

}  // namespace hypercasual2
