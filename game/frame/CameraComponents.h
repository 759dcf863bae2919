#pragma once
// Small camera and prop components: a far clip plane chosen by the device's memory, a
// pinch or wheel zoom, a button-driven rotator and a follower that keeps its offset.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class GameObject;

class QualityCamFar : public Behaviour {
 public:
  void OnEnable() override;
  // The far plane for a device of `megabytes` of memory.
  static float FarPlaneFor(int megabytes);
};

class CameraZoom : public Behaviour {
 public:
  float zoomSpeed = 40;
  float ZoomMinBound = 7;
  float ZoomMaxBound = 14;
  void Update() override;
  void Zoom(float amount, float speed);
};

class ObjectRotator : public Behaviour {
 public:
  Ref<GameObject> targetObject;
  float rotationSpeed = 100;
  Vector3 rotationAxis = Vector3::up();
  bool isRotating = false;

  ObjectRotator();
  void RotateObject();
  void StopRotation();
  void Update() override;
};

class FollowTarget : public Behaviour {
 public:
  Ref<GameObject> target;
  bool enable = false;
  Vector3 playerOffset;
  void Start() override;
  void Update() override;
};
