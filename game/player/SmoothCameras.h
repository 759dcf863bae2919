#pragma once
// The game's own small cameras: a look camera turned by the look axes, a follow camera
// trailing a target from behind, and an orbit camera that turns by itself once idle.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// The look axes of this frame (touch or stick), fed by the on-foot controls.
class InputControl : public Behaviour {
 public:
  float lookX = 0, lookY = 0;
};

// The transform the look camera follows.
class smoothFollowPosition : public Behaviour {
 public:
  Ref<GameObject> target;
};

class SmoothMouseLook : public Behaviour {
 public:
  Ref<InputControl> InputComponent;
  float sensitivity = 4, sensitivityAmt = 4;
  float minimumX = -360, maximumX = 360, minimumY = -85, maximumY = 85;
  float rotationX = 0, rotationY = 0;
  Quaternion xQuaternion, yQuaternion;
  float inputY = 0, horizontalDelta = 0;
  float smoothSpeed = 0.35f;
  float playerMovedTime = 0;
  Quaternion originalRotation;
  float recoilX = 0, recoilY = 0;
  bool invertVerticalLook = false, thirdPerson = false, startingRotationNotZero = false, dzAiming = false;
  Vector3 myLocalEuler;
  Quaternion myLocalRotation;

  void Awake() override;
  void Start() override;
  void Update() override;
  void reAng();
};

class SmoothFollow2 : public Behaviour {
 public:
  Ref<GameObject> target;
  float distance = 10, height = 5, heightDamping = 2, rotationDamping = 3;
  void LateUpdate() override;
};

class RotateArround : public Behaviour {
 public:
  Ref<GameObject> target;
  Vector3 targetOffset;
  float distance = 5, maxDistance = 20, minDistance = 0.6f;
  float xSpeed = 200, ySpeed = 200;
  int yMinLimit = -80, yMaxLimit = 80;
  int zoomRate = 40;
  float panSpeed = 0.3f, zoomDampening = 5, autoRotate = 1;
  float xDeg = 0, yDeg = 0, currentDistance = 0, desiredDistance = 0;
  Quaternion currentRotation, desiredRotation, rotation;
  Vector3 position;
  float idleTimer = 0, idleSmooth = 0;
  void LateUpdate() override;
};
