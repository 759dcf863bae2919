#pragma once
// Car football in the stadium: the entrance that switches the world to the stadium set
// and back, the ball that goes back to kick-off after a goal, the trigger that releases
// more balls, and the computer's car that chases the ball on its own wheel physics.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class Rigidbody;
class WheelCollider;

class StadiumManager : public Behaviour {
 public:
  std::vector<Ref<GameObject>> objectColliders;
  std::vector<Ref<GameObject>> stadiumObjects;
  std::vector<Ref<GameObject>> otherObjects;

  StadiumManager();
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void EnableColliders();
  void DisableColliders();
  void MeshColliderActive(bool active);

 private:
  void ShowStadium(bool inside);
};

class FootballController : public Behaviour {
 public:
  Ref<GameObject> resetPosition;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  Routine ResetBall();
};

// Releases its balls when the player drives in.
class footballs_lvl : public Behaviour {
 public:
  std::vector<Ref<Rigidbody>> footbals;
  void OnTriggerEnter(Collider& other) override;
};

class FootballCarAIController : public Behaviour {
 public:
  Ref<GameObject> target;
  float maxSpeed = 100;
  float acceleration = 1500;
  float steeringMaxAngle = 40;
  float reverseSpeed = -50;
  float impactForce = 80;
  float stuckCheckTime = 0.8f;
  float reverseDuration = 0.5f;
  float resetThreshold = 50;
  float obstacleReverseTime = 1;
  Ref<WheelCollider> frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel;
  Ref<GameObject> frontLeftTransform, frontRightTransform, rearLeftTransform, rearRightTransform;
  Ref<Rigidbody> rb;
  Ref<GameObject> centerOfMass;
  float currentSpeed = 0, horizontalInput = 0, verticalInput = 0, stuckTime = 0;
  bool isReversing = false, isTurningAfterReverse = false;
  int randomTurnDirection = 1;

  FootballCarAIController();
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void StopReversing();
  void StopTurningAfterReverse();
  void CheckForObstacles();

  // The chase's steering (-1..1) and throttle (0..1) towards the target.
  struct Chase {
    float steering = 0;
    float throttle = 0;
  };
  Chase ChaseTarget() const;
  // Rear-wheel torque for a throttle: doubled while the car is slower than 2 units/s.
  float MotorTorque(float throttle) const;

 private:
  void ApplySteering(float steering);
  void ApplyThrottle(float throttle);
  void CheckStuck();
  void StartReversing(float seconds, bool newTurn);
  void StopCar();
  void ResetCar();
  void UpdateWheelPoses();
};
