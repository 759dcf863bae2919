#pragma once
// The crash racer's camera: follows the car at its starting offset, moves sideways with the
// lane changes, shakes on the car's death, then zooms in and keeps the wreck in the picture.
#include "game/arcade/crashracer/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class Camera;

class CameraControllerCrashy : public Behaviour {
 public:
  Ref<GameObject> playerTransform;
  Vector3 velocity;
  Vector3 originalDistance;
  float smoothTime = 0.1f;
  float shakeDuration = 0.1f;
  float shakeAmount = 0.2f;
  float decreaseFactor = 0.3f;
  Vector3 originalPos;
  float currentShakeDuration = 0;
  float currentDistance = 0;
  bool stop = false;
  Ref<Camera> mainCam;
  Vector3 defaultPlayerInViewport;
  Vector3 defaultEulerAngles;
  float defaultFOV = 60;
  float zoomInFov = 40;

  void MoveLeft();
  void MoveRight();
  void ShakeCamera();
  void OnPlayerDie();
  void OnGameStateChanged(GameState gameState, GameState oldGameState);
  void FixPosition();

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Routine MoveSideways(float step);
  Routine Zoom();
  int stateSubscription_ = 0, diedSubscription_ = 0;
  bool subscribed_ = false;
};
