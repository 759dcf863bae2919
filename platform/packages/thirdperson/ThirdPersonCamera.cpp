/*
 * Places a camera behind its target and works out where a character's head looks. ChangeState sets
 * goal_, and LateUpdate moves current_ towards it and builds the camera's position from the
 * blended values. HeadTrack separately limits a look direction to its angles and stores the
 * resulting point.
 */
#include "platform/packages/thirdperson/ThirdPersonCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

const CameraState* ThirdPersonCamera::Find(const std::string& name) const {
  for (const CameraState& s : CameraStateList)
    if (s.Name == name) return &s;
  return nullptr;
}

void ThirdPersonCamera::Start() {
  // Both states start equal, so the first frame has nothing to blend; the yaw then comes from the
  // target, which puts the camera behind it.
  if (const CameraState* s = Find(currentStateName)) current_ = goal_ = *s;
  if (Transform* t = target ? &target->transform() : nullptr) mouseX = t->eulerAngles().y;
}

void ThirdPersonCamera::ChangeState(const std::string& stateName, bool hasSmooth) {
  const CameraState* s = Find(stateName);
  if (!s) {
    Debug::LogWarning("Camera state \"" + stateName + "\" does not exist; kept " + currentStateName + ".");
    return;
  }
  currentStateName = stateName;
  goal_ = *s;
  if (!hasSmooth) current_ = goal_;
}

void ThirdPersonCamera::ResetState() {
  if (!CameraStateList.empty()) ChangeState(CameraStateList.front().Name, true);
}

void ThirdPersonCamera::LateUpdate() {
  Transform* t = target ? &target->transform() : nullptr;
  if (!t) return;
  float dt = Time::deltaTime();
  // With smoothBetweenState 6 and a frame of 0.02 s this is 0.12, closing 12% of the gap. The cap
  // at 1 keeps a long frame from overshooting the goal.
  float blend = std::min(1.0f, smoothBetweenState * dt);
  current_.defaultDistance += (goal_.defaultDistance - current_.defaultDistance) * blend;
  current_.height += (goal_.height - current_.height) * blend;
  current_.right += (goal_.right - current_.right) * blend;
  current_.fov += (goal_.fov - current_.fov) * blend;
  if (!lockCamera) {
    mouseX += Input::GetAxis("Mouse X") * xMouseSensitivity;
    mouseY = std::clamp(mouseY - Input::GetAxis("Mouse Y") * yMouseSensitivity, yMinLimit, yMaxLimit);
  }
  Quaternion look = Quaternion::Euler(mouseY, mouseX, 0);
  // The side offset is turned by the view, so the target stays on the same side of the picture as
  // the camera orbits; the height stays on the world's up axis.
  Vector3 pivot = t->position() + Vector3{0, current_.height, 0} + look * Vector3{current_.right, 0, 0};
  transform().SetPosition(pivot - look * Vector3::forward() * current_.defaultDistance);
  transform().SetRotation(look);
}

void HeadTrack::LateUpdate() {
  Vector3 head = transform().position() + Vector3{0, 1.6f, 0};
  Vector3 wanted = head + transform().forward() * 10;
  if (hasLookPosition)
    wanted = lookPosition;
  else if (GameObject* cam = cameraTransform.get(); followCamera && cam)
    wanted = head + cam->transform().forward() * 10;
  // Angles are measured in the body's own space, so the limits turn with the body. A point
  // directly to the right has a yaw of 90 and is held at maxAngleY, 60 by default.
  Vector3 local = transform().InverseTransformDirection(wanted - head);
  float yaw = std::atan2(local.x, local.z) * 57.29578f;
  float pitch = std::atan2(local.y, std::sqrt(local.x * local.x + local.z * local.z)) * 57.29578f;
  yaw = std::clamp(yaw, -maxAngleY, maxAngleY);
  pitch = std::clamp(pitch, -maxAngleX, maxAngleX);
  // Pitch is negated because a positive turn about X tips the view down.
  Quaternion turn = transform().rotation() * Quaternion::Euler(-pitch, yaw, 0);
  current_ = head + turn * Vector3::forward() * (wanted - head).magnitude();
}
