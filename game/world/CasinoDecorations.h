#pragma once
// The hall's decorations that move on their own: a roulette wheel spun now and then, a
// snooker ball nudged about the table and put back, a dancer whose hands keep to the pole.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class GameObject;
class Rigidbody;

class RouletteSpin : public Behaviour {
 public:
  enum class RotationAxis { X = 0, Y = 1, Z = 2 };

  float initialRotationSpeed = 500;  // degrees per second
  float decelerationTime = 5;        // seconds from full speed to rest
  float spinInterval = 5;            // seconds between checks
  RotationAxis rotationAxis = RotationAxis::Z;
  bool isSpinning = false;
  float currentRotationSpeed = 0;

  void Start() override;

  Routine SpinLoop();
  Routine Spin();
};

class SnookerBallMovement : public Behaviour {
 public:
  float forceMagnitude = 10;
  float timeInterval = 1;   // seconds between impulses
  float resetInterval = 5;  // seconds between returns to the start
  float timeSinceLastForce = 0;
  float timeSinceLastReset = 0;
  Vector3 initialPosition;
  Ref<Rigidbody> rb;

  void Start() override;
  void Update() override;
};

class PoleDance : public Behaviour {
 public:
  // The dancer's hand bones and the marks on the pole they keep to.
  Ref<GameObject> leftHand;
  Ref<GameObject> rightHand;
  Ref<GameObject> poleLeftHandPosition;
  Ref<GameObject> poleRightHandPosition;

  // After the animator has posed the bones.
  void LateUpdate() override;
};
