#pragma once
// The character's camera: named states (distance, height, side offset), a blended change
// and reset, a lock that freezes its input; and the head tracker that turns the head towards
// a look position or where the camera looks.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

struct CameraState {
  std::string Name = "Default";
  float defaultDistance = 2.5f;
  float height = 1.6f;
  float right = 0.35f;
  float fov = 60;
};

class ThirdPersonCamera : public Behaviour {
 public:
  Ref<GameObject> target;
  std::vector<CameraState> CameraStateList{CameraState{}};
  std::string currentStateName = "Default";
  bool lockCamera = false;
  float xMouseSensitivity = 3, yMouseSensitivity = 3;
  float yMinLimit = -40, yMaxLimit = 80;
  float smoothBetweenState = 6;
  float mouseX = 0, mouseY = 0;

  // An unknown state is logged and the current one kept.
  void ChangeState(const std::string& stateName, bool hasSmooth);
  void ResetState();
  const CameraState& currentState() const { return current_; }
  void SetMainTarget(GameObject* newTarget) { target = newTarget; }
  void Start() override;
  void LateUpdate() override;

 private:
  const CameraState* Find(const std::string& name) const;
  CameraState current_;
  CameraState goal_;
};

class HeadTrack : public Behaviour {
 public:
  float headWeight = 1, bodyWeight = 0.2f, spineWeight = 0.3f;
  Ref<GameObject> cameraTransform;
  Vector3 lookPosition;
  bool hasLookPosition = false;
  float maxAngleX = 60, maxAngleY = 60;
  bool followCamera = true;
  // Where the head looks this frame, limited to the angles; the body's forward when nothing.
  Vector3 currentLookPosition() const { return current_; }
  void SetLookTarget(Vector3 position) { lookPosition = position, hasLookPosition = true; }
  void RemoveLookTarget() { hasLookPosition = false; }
  void LateUpdate() override;

 private:
  Vector3 current_;
};
