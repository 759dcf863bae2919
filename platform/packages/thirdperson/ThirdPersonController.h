#pragma once
// The third-person character: a chain of layers, each a class template over the one before it
// (health -> character -> motor -> animator -> controller), so that a game can slot its own
// layers between the package's. `ThirdPersonControl` is the chain's face for the input and
// for anyone who only knows "a character".
#include <string>

#include "platform/engine/Component.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/packages/thirdperson/Health.h"

class Animator;
class CapsuleCollider;
class Rigidbody;

struct MovementSpeed {
  float movementSmooth = 6;
  float animationSmooth = 0.2f;
  float rotationSpeed = 16;
  bool walkByDefault = false;
  bool rotateWithCamera = false;
  float walkSpeed = 2;
  float runningSpeed = 4;
  float sprintSpeed = 6;
  float crouchSpeed = 2;
};

class ThirdPersonControl {
 public:
  virtual ~ThirdPersonControl() = default;

  MovementSpeed freeSpeed;
  Vector3 input;  // x sideways, z forwards, -1..1
  float moveSpeed = 0;
  bool isGrounded = true, isJumping = false, isRolling = false, isSprinting = false, isCrouching = false,
       isSliding = false, customAction = false, lockMovement = false, lockRotation = false, useRollAgain = false;
  float maxStamina = 200, currentStamina = 200, staminaRecovery = 1.2f, sprintStamina = 30, jumpStamina = 30,
        rollStamina = 25;
  float jumpHeight = 4, jumpTimer = 0.3f, rollTime = 0.6f;
  float groundDistance = 0, groundMinDistance = 0.25f, groundMaxDistance = 0.5f;
  // Capsule defaults, restored when the character stands up again.
  float colliderHeight = 1.8f, colliderRadius = 0.3f;
  Vector3 colliderCenter{0, 0.9f, 0};
  // The direction the input is read in (the camera's yaw); world axes when unset.
  Ref<GameObject> rotateTarget;

  virtual void Init();
  virtual void Jump();
  virtual void Roll();
  virtual void Sprint(bool value);
  virtual void Crouch();
  virtual void CheckGround();
  virtual void ControlCapsuleHeight();
  virtual void ReduceStamina(float amount, bool perSecond);
  virtual void RotateToDirection(Vector3 direction);
  virtual void UpdateAnimator();
  // Each step, after the ground check; the plain character takes no fall damage.
  virtual void CheckFallDamage() {}
  bool IsCharacterDead() const;

 protected:
  // The chain's own object; set by the motor.
  virtual Behaviour& self() = 0;
  void Step(float dt);
  Rigidbody* body() const;
  Animator* animator() const;

 private:
  float jumpCounter_ = 0, rollCounter_ = 0;
};

// The character base: no behaviour of its own here, a slot for the game's layer.
template <class Base>
class CharacterBase : public Base {};

template <class Base>
class ThirdPersonMotor : public Base, public ThirdPersonControl {
 public:
  void Start() override {
    Base::Start();
    Init();
  }

 protected:
  Behaviour& self() override { return *this; }
};

template <class Base>
class ThirdPersonAnimator : public Base {
 public:
  virtual void DeadAnimation() {
    if (Animator* a = this->animator()) a->SetBool("isDead", true);
  }
};

template <class Base>
class ThirdPersonController : public Base {
 public:
  // No layer below defines Update, and the engine's base hook would mark this one as
  // having none: the chain's frame starts here.
  void Update() override {
    if (this->IsCharacterDead()) {
      this->DeadAnimation();
      return;
    }
    this->Step(Time::deltaTime());
    this->UpdateAnimator();
  }
};

// The plain chain for characters that need no layers of their own.
using BasicThirdPersonController =
    ThirdPersonController<ThirdPersonAnimator<ThirdPersonMotor<CharacterBase<HealthController>>>>;
