#pragma once
// The menu camera's touch cameras: the garage orbit that frames one part of the car per
// customisation kind, the free orbit of the car view, and a plain orbit-and-zoom camera.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class GameObject;

// Drag to orbit, pinch to zoom, and a slow turn of its own when left alone. The steps use
// 0.02 per frame, as tuned on the phones the game shipped on.
class TouchOrbit : public Behaviour {
 public:
  Vector3 targetOffset;
  float xSpeed = 200, ySpeed = 200;
  int yMinLimit = -80, yMaxLimit = 80;
  int zoomSpeed = 40;
  float zoomDampening = 5;
  float rotateOnOff = 1;
  float touchZoomSpeed = 0.05f;
  float touchZoomDampening = 5;

  float xDeg = 0, yDeg = 0;
  Quaternion currentRotation, desiredRotation;
  Vector3 position;
  float idleTimer = 0, idleSmooth = 0;
  float currentDistance = 0, desiredDistance = 0;

  // Below -360 adds 360, above 360 takes 360 off, then the angle is held within the limits.
  static float ClampAngle(float angle, float min, float max);

 protected:
  // Yaw and pitch from the camera's axes.
  void TakeCameraRotation();
  // One frame of drag, pinch or idle turn; `yawLimits` null leaves the yaw free.
  void Orbit(const float* yawLimits, bool fromCameraRotation);
};

class CameraRotationModified : public TouchOrbit {
 public:
  std::vector<Ref<GameObject>> targetObjects;
  float distanceSpeed = 2;
  int xMinLimit = -360, xMaxLimit = 360;
  float camMovingSpeed = 5;
  float touchSensitivity = 60;
  int currentTargetIndex = 0;
  float minZoom = 1, maxZoom = 10;
  Vector3 velocity;
  float zoomVelocity = 0.1f;

  // Every enable (the first one included, which comes before its start).
  void OnEnable() override { Begin(); }
  void LateUpdate() override;

  void CameraPosition(int target, float distanceSpeed, float xDegree, float yDegree, float ymin, float ymax,
                      float xmin, float xmax, float desiredDistance);
  void SetZoomValue(float minZoom, float maxZoom);

 private:
  void Begin();
  GameObject* Target() const;
};

class CameraRotate : public TouchOrbit {
 public:
  Ref<GameObject> targetObject;
  float averageDistance = 5;
  float maxDistance = 20;
  float minDistance = 0.6f;
  float panSpeed = 0.3f;

  void OnEnable() override { Begin(); }
  void LateUpdate() override;

 private:
  void Begin();
};

class NewCameraRotationZoom : public Behaviour {
 public:
  Ref<GameObject> target;
  float rotationSpeed = 0.5f;
  float zoomSpeed = 2;
  float minZoom = 1, maxZoom = 10;
  float minYAngle = 10, maxYAngle = 80;
  float minX = -10, maxX = 10;
  float currentZoom = 5;
  float currentRotationX = 0;

  void Update() override;
};
