/*
 * Runs the hall's moving decorations, each on its own clock. The wheel uses two coroutines: a
 * timer loop that starts a spin when none is running, and the spin itself, with isSpinning shared
 * between them. The ball counts frame time towards a push and a reset, while the dancer's hands
 * are placed anew each frame.
 */
#include "game/world/CasinoDecorations.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/physics/Rigidbody.h"

// ---------------------------------------------------------------- roulette wheel

void RouletteSpin::Start() { StartCoroutine(SpinLoop()); }

Routine RouletteSpin::SpinLoop() {
  for (;;) {
    co_await WaitForSeconds{spinInterval};
    // A wheel still turning is left alone until the next check.
    if (!isSpinning) StartCoroutine(Spin());
  }
}

// The speed falls in a straight line: 500 degrees per second over 5 seconds loses 100 each second,
// so the wheel turns about 1250 degrees before it rests.
Routine RouletteSpin::Spin() {
  isSpinning = true;
  currentRotationSpeed = initialRotationSpeed;
  Vector3 axis = rotationAxis == RotationAxis::X   ? Vector3::right()
                 : rotationAxis == RotationAxis::Y ? Vector3::up()
                                                   : Vector3::forward();
  while (currentRotationSpeed > 0) {
    float dt = Time::deltaTime();
    transform().Rotate(axis * (currentRotationSpeed * dt));
    currentRotationSpeed -= initialRotationSpeed / decelerationTime * dt;
    co_await NextFrame{};
  }
  isSpinning = false;
}

// ---------------------------------------------------------------- snooker ball

void SnookerBallMovement::Start() {
  rb = GetComponent<Rigidbody>();
  if (!rb) Debug::LogError("SnookerBallMovement on " + name() + " has no rigid body; the ball stays put.");
  initialPosition = transform().position();
}

void SnookerBallMovement::Update() {
  Rigidbody* body = rb.get();
  if (!body) return;
  float dt = Time::deltaTime();
  timeSinceLastForce += dt;
  timeSinceLastReset += dt;
  if (timeSinceLastForce >= timeInterval) {
    // With y at 0 the push stays level, and normalizing gives each push the same strength whatever
    // the direction.
    Vector3 direction = Vector3{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)}.normalized();
    body->AddForce(direction * forceMagnitude, ForceMode::Impulse);
    timeSinceLastForce = 0;
  }
  if (timeSinceLastReset >= resetInterval) {
    transform().SetPosition(initialPosition);
    // Both velocities are cleared with the move; otherwise the ball would roll on from its start
    // with its old speed.
    body->SetVelocity(Vector3::zero());
    body->SetAngularVelocity(Vector3::zero());
    timeSinceLastReset = 0;
  }
}

// ---------------------------------------------------------------- pole dancer

namespace {
void HoldTo(const Ref<GameObject>& hand, const Ref<GameObject>& mark) {
  if (hand && mark) hand->transform().SetPositionAndRotation(mark->transform().position(), mark->transform().rotation());
}
}  // namespace

void PoleDance::LateUpdate() {
  HoldTo(leftHand, poleLeftHandPosition);
  HoldTo(rightHand, poleRightHandPosition);
}
