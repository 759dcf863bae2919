#pragma once
// Small camera and prop components: a far clip plane chosen by the device's memory,
// per-layer cull distances, a pinch or wheel zoom, follow, orbit and button-driven cameras,
// a button-driven rotator and a follower that keeps its offset.
#include <string>
#include <vector>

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

struct LayerClipDistance {
  std::string layerName;
  float clipDistance = 0;  // 0: the far plane
};

class CameraClipping : public Behaviour {
 public:
  static constexpr int kLayers = 32;
  std::vector<LayerClipDistance> layerClipDistances = std::vector<LayerClipDistance>(kLayers);
  // The editor's upkeep of the table; play only hands the table to the camera.
  float defaultClipDistance = 0;
  float oldDefaultClipDistance = 0;
  float furthestClipDistance = 0;

  void Start() override;
  void ResetDefaults();
};

// Slides after the player on the ground plane, closing in faster the further it lags.
class CameraController_Animation : public Behaviour {
 public:
  Ref<GameObject> player;
  float offsetX = -5;
  float offsetZ = 0;
  float maximumDistance = 2;
  float playerVelocity = 10;
  float movementX = 0;
  float movementZ = 0;
  void Update() override;
};

class CameraFollowRotate : public Behaviour {
 public:
  enum class Space { World, Self };
  Ref<GameObject> target;
  Vector3 offsetPosition;
  Space offsetPositionSpace = Space::Self;
  bool lookAt = true;
  void LateUpdate() override;
};

// Drag to orbit the target about its up axis.
class CameraScript : public Behaviour {
 public:
  bool MouseClick = false;
  float cameraRotateSpeed = 5;
  Ref<GameObject> RotateTarget;
  void Update() override;
};

// Moves along its own axes while the buttons of the scene hold the flags.
class cammove : public Behaviour {
 public:
  bool forward = false, back = false, left = false, right = false, up = false, down = false;
  float speed = 0;
  void Update() override;
};

class cammove1 : public cammove {};
