#pragma once
// The crash racer's car: drives ahead, ramps its speed up, changes lane on a horizontal
// swipe with a short yaw, collects gold and handles hits with traffic up to its death.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "game/arcade/crashracer/GameState.h"

class CameraControllerCrashy;
class ParticleSystem;
class Rigidbody;

class PlayerController : public Behaviour {
 public:
  static inline Event<> PlayerDied;

  Ref<CameraControllerCrashy> cameraController;
  Ref<ParticleSystem> particle;
  std::string curvedWorld = "CurvedWorld";
  float currentSpeed = 0;
  float maxAngularVelocity = 25;
  float initialHealth = 5;
  Ref<Rigidbody> rigid;
  Vector3 mouseDownPosition;
  Vector3 mouseUpPosition;
  float yDistance = 0, timeAtMouseUp = 0, currentTime = 0;
  bool finishTurn = true;
  float xDistance = 0;

  PlayerController();

  void Die();
  void OnGameStateChanged(GameState newState, GameState oldState);
  Routine TurnRight();
  Routine TurnLeft();
  Routine Rotate(float angle);
  Routine IncreaseCurrentSpeed();
  Routine AddForce(Rigidbody* body, bool isForPlayer, float minForce, float maxForce, Vector3 dirCollision,
                   GameObject* other);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  // Each axis at `limit` with that axis' sign; an axis at 0 stays 0.
  static Vector3 SpinAtLimit(Vector3 angularVelocity, float limit);

 private:
  Routine ChangeLane(float step);
  bool Playing() const;
  void SetX(float x);
  int stateSubscription_ = 0;
};
