/*
 * Moves a physics-driven character from its input and keeps its jump, roll, sprint, crouch and
 * stamina state. The action methods set flags and start timers; Step, called from the controller's
 * Update while the character lives, checks the ground, runs the timers and turns input into
 * velocity. UpdateAnimator then copies the result to the animator. Init has to run before
 * crouching, as it records the standing capsule that is scaled.
 */
#include "platform/packages/thirdperson/ThirdPersonController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr float kGravity = 9.81f;
}

Rigidbody* ThirdPersonControl::body() const {
  // self() is not const, hence the cast. The component is looked up on each call and may be null,
  // so callers test it.
  return const_cast<ThirdPersonControl*>(this)->self().template GetComponent<Rigidbody>();
}

Animator* ThirdPersonControl::animator() const {
  return const_cast<ThirdPersonControl*>(this)->self().template GetComponent<Animator>();
}

bool ThirdPersonControl::IsCharacterDead() const {
  // HealthController is not a base of this class; the cast crosses to it through the complete
  // object, which derives from both. A chain without health is never dead.
  auto* health = dynamic_cast<const HealthController*>(this);
  return health && health->isDead();
}

void ThirdPersonControl::Init() {
  currentStamina = maxStamina;
  if (CapsuleCollider* capsule = self().GetComponent<CapsuleCollider>()) {
    colliderHeight = capsule->height();
    colliderRadius = capsule->radius();
    colliderCenter = capsule->center();
  }
}

void ThirdPersonControl::Jump() {
  // Stamina must exceed the cost: with exactly 30 left and a cost of 30 the jump is refused.
  if (!isGrounded || isJumping || customAction || currentStamina <= jumpStamina) return;
  isJumping = true;
  jumpCounter_ = jumpTimer;
  ReduceStamina(jumpStamina, false);
  if (Rigidbody* b = body()) {
    Vector3 v = b->velocity();
    // The launch speed that reaches jumpHeight under gravity, about 8.9 for a height of 4. Only y
    // is replaced, so a run carries on through the jump.
    v.y = std::sqrt(2 * kGravity * jumpHeight);
    b->SetVelocity(v);
  }
  if (Animator* a = animator()) a->SetBool("IsJumping", true);
}

// Checks nothing itself: ThirdPersonInput::RollConditions does that before the call, and any other
// caller must do its own checks.
void ThirdPersonControl::Roll() {
  isRolling = true;
  rollCounter_ = rollTime;
  ReduceStamina(rollStamina, false);
}

void ThirdPersonControl::Sprint(bool value) {
  isSprinting = value && currentStamina > 0 && !isCrouching && input.sqrMagnitude() > 0;
}

void ThirdPersonControl::Crouch() {
  if (!isGrounded || customAction) return;
  isCrouching = !isCrouching;
  ControlCapsuleHeight();
}

void ThirdPersonControl::ControlCapsuleHeight() {
  CapsuleCollider* capsule = self().GetComponent<CapsuleCollider>();
  if (!capsule) return;
  float height = isCrouching || isRolling ? colliderHeight * 0.5f : colliderHeight;
  capsule->SetHeight(height);
  // The centre scales with the height to keep the feet in place: 1.8 tall centred at 0.9 becomes
  // 0.9 centred at 0.45, with the bottom still at 0. colliderHeight must not be zero.
  capsule->SetCenter({colliderCenter.x, colliderCenter.y * height / colliderHeight, colliderCenter.z});
}

void ThirdPersonControl::ReduceStamina(float amount, bool perSecond) {
  currentStamina = std::max(0.0f, currentStamina - (perSecond ? amount * Time::deltaTime() : amount));
}

void ThirdPersonControl::CheckGround() {
  Transform& t = self().transform();
  RaycastHit hit;
  // The ray starts one radius up so it does not begin level with the floor, and the radius is
  // taken off again below: a hit at 0.5 with radius 0.3 gives 0.2.
  Vector3 origin = t.position() + Vector3{0, colliderRadius, 0};
  // Leaves out the character's own layer, or the ray could hit its own capsule; other objects on
  // that layer do not count as ground either.
  int mask = Physics::DefaultRaycastLayers & ~LayerMask::Of(self().gameObject().layer());
  groundDistance = Physics::Raycast(origin, Vector3::down(), hit, 10, mask, QueryTriggerInteraction::Ignore)
                       ? hit.distance - colliderRadius
                       : 10;
  bool falling = body() && body()->velocity().y < -0.5f;
  // A falling character must come closer before it counts as landed; otherwise the wider limit
  // keeps it grounded over small drops.
  isGrounded = groundDistance <= (falling ? groundMinDistance : groundMaxDistance);
}

void ThirdPersonControl::RotateToDirection(Vector3 direction) {
  direction.y = 0;
  if (lockRotation || direction.sqrMagnitude() < 1e-6f) return;
  Transform& t = self().transform();
  Quaternion target = Quaternion::LookRotation(direction.normalized(), Vector3::up());
  t.SetRotation(Quaternion::Slerp(t.rotation(), target, std::min(1.0f, freeSpeed.rotationSpeed * Time::deltaTime())));
}

void ThirdPersonControl::Step(float dt) {
  CheckGround();
  CheckFallDamage();
  // A counter at 0 is idle, so the flag is cleared once, on the step where the counter runs out.
  if (jumpCounter_ > 0 && (jumpCounter_ -= dt) <= 0) isJumping = false;
  if (rollCounter_ > 0 && (rollCounter_ -= dt) <= 0) {
    isRolling = false;
    ControlCapsuleHeight();
  }
  // Recovery at the defaults is 1.2 * 60 = 72 a second, and waits while sprinting, jumping or
  // rolling.
  if (isSprinting) ReduceStamina(sprintStamina, true);
  else if (!isJumping && !isRolling) currentStamina = std::min(maxStamina, currentStamina + staminaRecovery * 60 * dt);
  if (currentStamina <= 0) isSprinting = false;

  Vector3 move = input;
  move.y = 0;
  // A diagonal of (1, 1) has length 1.41 and would move faster than straight ahead. Shorter input
  // is kept, so a half-pushed stick moves at half speed.
  if (move.sqrMagnitude() > 1) move = move.normalized();
  if (GameObject* referenceObject = rotateTarget.get()) {
    Transform* reference = &referenceObject->transform();
    Vector3 forward = reference->forward();
    forward.y = 0;
    // A reference looking straight up or down has no horizontal direction to normalize, so world
    // forward stands in.
    forward = forward.sqrMagnitude() > 1e-6f ? forward.normalized() : Vector3::forward();
    Vector3 right{forward.z, 0, -forward.x};
    move = forward * move.z + right * move.x;
  }
  float speed = isCrouching  ? freeSpeed.crouchSpeed
                : isSprinting ? freeSpeed.sprintSpeed
                : freeSpeed.walkByDefault ? freeSpeed.walkSpeed
                                          : freeSpeed.runningSpeed;
  // Cleared before moveSpeed, rotation and velocity are worked out, so a lock stops all three
  // together.
  if (lockMovement || customAction) move = {};
  moveSpeed = move.magnitude() * speed;
  RotateToDirection(move);
  if (Rigidbody* b = body(); b && !b->isKinematic()) {
    Vector3 v = b->velocity();
    // Full control on the ground; a little steering in the air.
    float control = isGrounded ? 1.0f : 0.1f;
    Vector3 wanted = move * speed;
    // y is left alone, or gravity and jumps would be overwritten.
    v.x += (wanted.x - v.x) * control;
    v.z += (wanted.z - v.z) * control;
    b->SetVelocity(v);
  }
}

void ThirdPersonControl::UpdateAnimator() {
  Animator* a = animator();
  if (!a || !a->enabled()) return;
  a->SetBool("IsGrounded", isGrounded);
  a->SetBool("IsSprinting", isSprinting);
  a->SetBool("IsCrouching", isCrouching);
  // Jump raises this parameter itself; here it is only lowered, once the jump timer has ended.
  if (!isJumping) a->SetBool("IsJumping", false);
  a->SetFloat("GroundDistance", groundDistance);
  a->SetFloat("InputMagnitude", moveSpeed);
  a->SetFloat("InputVertical", input.z);
  a->SetFloat("InputHorizontal", input.x);
}
