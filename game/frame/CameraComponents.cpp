#include "game/frame/CameraComponents.h"

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Camera.h"

float QualityCamFar::FarPlaneFor(int megabytes) {
  // The bands leave 3072 and 4096 out, and those fall to the last one.
  if (megabytes < 3072) return 100;
  if (megabytes >= 3073 && megabytes <= 4095) return 160;
  if (megabytes >= 4097 && megabytes <= 7095) return 230;
  return 300;
}

void QualityCamFar::OnEnable() {
  if (Camera* cam = GetComponent<Camera>()) cam->farClipPlane = FarPlaneFor(SystemInfo::systemMemorySize());
}

void CameraZoom::Update() {
  float amount = 0;
  if (Input::touchSupported()) {
    if (Input::touchCount() != 2) return;
    Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    Vector2 aBefore = a.position - a.deltaPosition, bBefore = b.position - b.deltaPosition;
    amount = (aBefore - bBefore).magnitude() - (a.position - b.position).magnitude();
  } else {
    amount = Input::GetAxis("Mouse ScrollWheel");
  }
  Zoom(amount, zoomSpeed);
}

void CameraZoom::Zoom(float amount, float speed) {
  Camera* cam = GetComponent<Camera>();
  if (!cam) return;
  cam->fieldOfView = Mathf::Clamp(cam->fieldOfView + amount * speed, ZoomMinBound, ZoomMaxBound);
}

ObjectRotator::ObjectRotator() { Callable("StopRotation", [this] { StopRotation(); }); }

void ObjectRotator::RotateObject() {
  if (isRotating) return;
  isRotating = true;
  Invoke("StopRotation", 1);
}

void ObjectRotator::StopRotation() { isRotating = false; }

void ObjectRotator::Update() {
  GameObject* t = targetObject.get();
  if (isRotating && t) t->transform().Rotate(rotationAxis * (rotationSpeed * Time::deltaTime()));
}

void FollowTarget::Start() {
  if (target) {
    enable = true;
  } else if (Camera* cam = Camera::main()) {
    target = &cam->gameObject();
  } else {
    Debug::Log("FollowTarget needs a target to be assigned");
    enable = false;
    return;
  }
  playerOffset = target->transform().position() - transform().position();
}

void FollowTarget::Update() {
  GameObject* t = target.get();
  if (enable && t) transform().SetPosition(t->transform().position() - playerOffset);
}
