/*
 * Runs the car football ground: the stadium is swapped in for its surroundings when the player
 * enters, balls go back to their spots, and a computer-driven car chases its target. Each physics
 * step that car follows one of three modes, reversing, turning after it, or chasing. Lack of
 * progress, a wall ahead or a collision starts the reversing, and timers lead from there through
 * the turn back to the chase. Delayed steps are called by the names registered in the
 * constructors, so the strings must match.
 */
#include "game/world/CarFootball.h"

#include <algorithm>

#include "game/world/GamePlayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace {
void SetAll(const std::vector<Ref<GameObject>>& objects, bool active) {
  for (const auto& go : objects)
    if (go) go->SetActive(active);
}
}  // namespace

// ---------------------------------------------------------------- stadium

StadiumManager::StadiumManager() {
  Callable("EnableColliders", [this] { EnableColliders(); });
  Callable("DisableColliders", [this] { DisableColliders(); });
}

void StadiumManager::Start() {
  // The game starts outside the stadium. Traffic and missions are not touched until the player
  // goes in or out.
  MeshColliderActive(false);
  SetAll(stadiumObjects, false);
  SetAll(otherObjects, true);
}

void StadiumManager::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  // The stadium is shown at once, but its mesh colliders follow half a second later.
  // DisableColliders can still cancel them in that time.
  Invoke("EnableColliders", 0.5f);
  ShowStadium(true);
}

void StadiumManager::EnableColliders() { MeshColliderActive(true); }

void StadiumManager::DisableColliders() {
  // Leaving within half a second of entering: the stadium's colliders stay off.
  CancelInvoke("EnableColliders");
  MeshColliderActive(false);
  ShowStadium(false);
}

void StadiumManager::ShowStadium(bool inside) {
  SetAll(stadiumObjects, inside);
  SetAll(otherObjects, !inside);
  if (GamePlayManager* hub = GamePlayManager::Instance.get()) hub->TrafficActive(!inside);
  // The flag is static, so it follows the player even when there is no hub to switch the traffic.
  GamePlayManager::showMission = !inside;
}

void StadiumManager::MeshColliderActive(bool active) {
  for (const auto& go : objectColliders)
    if (go)
      for (MeshCollider* c : go->GetComponents<MeshCollider>()) c->SetEnabled(active);
  Debug::Log(std::string("Mesh Collider ") + (active ? "True" : "False"));
}

// ---------------------------------------------------------------- balls

void FootballController::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Pot")) return;
  if (GamePlayManager* hub = GamePlayManager::Instance.get(); hub && hub->goalParticels)
    hub->goalParticels->SetActive(true);
  StartCoroutine(ResetBall());
}

void FootballController::OnTriggerExit(Collider& other) {
  if (other.gameObject().CompareTag("BoundaryCol")) StartCoroutine(ResetBall());
}

Routine FootballController::ResetBall() {
  // Waits a frame, so the ball is not moved in the middle of the trigger event that started this.
  co_await NextFrame{};
  if (GameObject* spot = resetPosition.get()) transform().SetPosition(spot->transform().position());
  if (Rigidbody* body = GetComponent<Rigidbody>()) {
    // Without this the ball would roll on from the reset spot with the speed of the shot.
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

void footballs_lvl::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  // Frees at most the first four balls; with two in the list, min gives 2, and an empty list is
  // passed over.
  for (size_t i = 0; i < std::min<size_t>(4, footbals.size()); ++i)
    if (Rigidbody* ball = footbals[i].get()) ball->SetIsKinematic(false);
}

// ---------------------------------------------------------------- the computer's car

FootballCarAIController::FootballCarAIController() {
  Callable("StopReversing", [this] { StopReversing(); });
  Callable("StopTurningAfterReverse", [this] { StopTurningAfterReverse(); });
  Callable("CheckForObstacles", [this] { CheckForObstacles(); });
}

void FootballCarAIController::Start() {
  if (!rb) rb = GetComponent<Rigidbody>();
  // The local position is relative to the marker's parent, so the marker has to be a direct child
  // of the car to give a point in the body's space.
  if (Rigidbody* body = rb.get(); body && centerOfMass) body->SetCenterOfMass(centerOfMass->transform().localPosition());
  InvokeRepeating("CheckForObstacles", 0.2f, 0.2f);
}

void FootballCarAIController::FixedUpdate() {
  if (!target) return;
  if (isReversing) {
    horizontalInput = 0;
    // Used as a throttle, so reverseSpeed must be negative for the car to go backwards.
    verticalInput = reverseSpeed;
  } else if (isTurningAfterReverse) {
    horizontalInput = static_cast<float>(randomTurnDirection);
    verticalInput = 0.5f;
  } else {
    Chase chase = ChaseTarget();
    horizontalInput = chase.steering;
    verticalInput = chase.throttle;
  }
  ApplySteering(horizontalInput);
  ApplyThrottle(verticalInput);
  // Being slow is normal while reversing or turning, so only the chase counts towards being stuck.
  if (!isReversing && !isTurningAfterReverse) CheckStuck();
  if (Vector3::Angle(transform().up(), Vector3::up()) > resetThreshold)
    ResetCar();
  else
    UpdateWheelPoses();
}

FootballCarAIController::Chase FootballCarAIController::ChaseTarget() const {
  Chase chase;
  if (!target) return chase;
  Vector3 toTarget = target->transform().position() - transform().position();
  float angle = Vector3::SignedAngle(transform().forward(), toTarget, Vector3::up());
  // The signed angle is scaled to full lock. With a maximum of 30, a target 15 degrees to the left
  // gives -0.5, and one 45 degrees to the right gives 1.5, clamped to 1. The maximum must not be
  // zero.
  chase.steering = Mathf::Clamp(angle / steeringMaxAngle, -1.0f, 1.0f);
  const Rigidbody* body = rb.get();
  // Metres per second times 3.6 are kilometres per hour, the unit of maxSpeed.
  float speed = body ? body->velocity().magnitude() * 3.6f : 0;
  // The throttle fades as the car nears its top speed: at 20 of 80 it is 0.75, and from 80 on it
  // is 0, so the car rolls on without braking. maxSpeed must not be zero.
  chase.throttle = Mathf::Clamp01((maxSpeed - speed) / maxSpeed);
  return chase;
}

float FootballCarAIController::MotorTorque(float throttle) const {
  float torque = throttle * acceleration;
  const Rigidbody* body = rb.get();
  // Doubles the torque below 2 m/s to get the car moving: full throttle at an acceleration of 1000
  // gives 2000. This applies to reversing as well.
  if (body && body->velocity().magnitude() < 2) torque *= 2;
  return torque;
}

void FootballCarAIController::ApplySteering(float steering) {
  float angle = steeringMaxAngle * steering;
  WheelCollider* left = frontLeftWheel.get();
  // The left wheel stands for both, so an unchanged angle skips the pair. Anything else that
  // steers the right wheel alone would not be corrected here.
  if (left && left->steerAngle == angle) return;
  for (WheelCollider* w : {left, frontRightWheel.get()})
    if (w) w->steerAngle = angle;
}

void FootballCarAIController::ApplyThrottle(float throttle) {
  float torque = MotorTorque(throttle);
  for (WheelCollider* w : {rearLeftWheel.get(), rearRightWheel.get()})
    if (w) w->motorTorque = torque;
}

void FootballCarAIController::CheckStuck() {
  Rigidbody* body = rb.get();
  if (!body || body->velocity().magnitude() >= 1) {
    stuckTime = 0;
    return;
  }
  // Adds up the slow steps of the chase. With a stuckCheckTime of 2 the car backs off after just
  // over two seconds below 1 m/s, and a single faster step starts the count again.
  stuckTime += Time::deltaTime();
  if (stuckTime <= stuckCheckTime) return;
  stuckTime = 0;
  StartReversing(reverseDuration, true);
}

// Each caller makes sure the car is not reversing yet, so no second StopReversing is pending that
// could end the back-off early. Without newTurn the turn direction of the last time is kept.
void FootballCarAIController::StartReversing(float seconds, bool newTurn) {
  StopCar();
  isReversing = true;
  if (newTurn) randomTurnDirection = Random::value() < 0.5f ? -1 : 1;
  Invoke("StopReversing", seconds);
}

void FootballCarAIController::CheckForObstacles() {
  // The nearest solid thing ahead other than the car's own body, which the ray starts inside.
  RaycastHit hits[16];
  Vector3 from = transform().position() + Vector3::up() * 0.5f;
  // The hits come in no particular order, so the loop looks for the nearest itself. At most 16 fit
  // in the buffer.
  int n = Physics::RaycastNonAlloc(from, transform().forward(), hits, 3, Physics::DefaultRaycastLayers,
                                   QueryTriggerInteraction::Ignore);
  const Collider* ahead = nullptr;
  float nearest = 0;
  for (int k = 0; k < n; ++k) {
    const Collider* c = hits[k].collider.get();
    if (!c || c->transform().IsChildOf(&transform())) continue;
    if (!ahead || hits[k].distance < nearest) {
      ahead = c;
      nearest = hits[k].distance;
    }
  }
  // Only the nearest object decides: a "Climb" wall behind something else does not make the car
  // back off.
  if (!ahead || !ahead->gameObject().CompareTag("Climb")) return;
  Debug::Log("Wall detected");
  // A wall seen while backing off does not make the back-off longer.
  if (!isReversing) StartReversing(obstacleReverseTime, true);
}

void FootballCarAIController::OnCollisionEnter(const Collision& collision) {
  GameObject& other = collision.gameObject();
  // Hitting the target is the aim of the chase, so the car pushes it away and keeps going, while
  // any other contact makes it reverse.
  if (target && &other == target.get()) {
    if (collision.rigidbody) {
      Vector3 away = (other.transform().position() - transform().position()).normalized();
      collision.rigidbody->AddForce(away * impactForce, ForceMode::Impulse);
    }
    return;
  }
  if (!isReversing) StartReversing(reverseDuration, false);
}

void FootballCarAIController::StopCar() {
  for (WheelCollider* w : {rearLeftWheel.get(), rearRightWheel.get()})
    if (w) w->motorTorque = 0;
  // Halves the speed, 10 to 5 for example, so the reverse torque has less forward motion to
  // overcome.
  if (Rigidbody* body = rb.get()) body->SetVelocity(body->velocity() * 0.5f);
}

void FootballCarAIController::StopReversing() {
  isReversing = false;
  isTurningAfterReverse = true;
  // For 0.4 seconds the car drives forward at full lock to the side chosen earlier, so it does not
  // head straight for the same obstacle again.
  Invoke("StopTurningAfterReverse", 0.4f);
}

void FootballCarAIController::StopTurningAfterReverse() { isTurningAfterReverse = false; }

void FootballCarAIController::ResetCar() {
  Transform& t = transform();
  // Lifts the car by 2 and keeps only its heading, so it drops back onto its wheels facing the way
  // it faced.
  t.SetPositionAndRotation(t.position() + Vector3::up() * 2, Quaternion::Euler(0, t.eulerAngles().y, 0));
  if (Rigidbody* body = rb.get()) {
    // The body gets the same pose as the transform, so the physics goes on from there, and the
    // cleared speeds keep the car from tumbling on.
    body->SetPosition(t.position());
    body->SetRotation(t.rotation());
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

void FootballCarAIController::UpdateWheelPoses() {
  auto pose = [](WheelCollider* wheel, GameObject* shown) {
    if (!wheel || !shown) return;
    Vector3 p;
    Quaternion r;
    // The wheel colliders hold the simulated suspension, steering and spin; the visible wheels
    // merely copy that pose. A pair with either part missing is skipped.
    wheel->GetWorldPose(p, r);
    shown->transform().SetPositionAndRotation(p, r);
  };
  pose(frontLeftWheel.get(), frontLeftTransform.get());
  pose(frontRightWheel.get(), frontRightTransform.get());
  pose(rearLeftWheel.get(), rearLeftTransform.get());
  pose(rearRightWheel.get(), rearRightTransform.get());
}
