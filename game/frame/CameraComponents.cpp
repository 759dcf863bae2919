/*
 * These components do their work in engine callbacks and share no state with one another. The ones
 * that run on enable or at start hand a setting to the camera on the same object. The others work
 * out a movement each frame from input, a target and the frame time. Target references are read
 * anew each frame, so a target that has gone only stops the movement.
 */
#include "game/frame/CameraComponents.h"

#include <array>

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Camera.h"

// A 2048 MB device gets 100, 3500 gets 160, 6000 gets 230, and 7096 or more gets 300.
float QualityCamFar::FarPlaneFor(int megabytes) {
  // The bands leave 3072 and 4096 out, and those fall to the last one.
  if (megabytes < 3072) return 100;
  if (megabytes >= 3073 && megabytes <= 4095) return 160;
  if (megabytes >= 4097 && megabytes <= 7095) return 230;
  return 300;
}

// Runs on every enable, so it replaces a far plane set elsewhere in the meantime.
void QualityCamFar::OnEnable() {
  if (Camera* cam = GetComponent<Camera>()) cam->farClipPlane = FarPlaneFor(SystemInfo::systemMemorySize());
}

void CameraZoom::Update() {
  float amount = 0;
  if (Input::touchSupported()) {
    // With touch support, any other finger count leaves the zoom alone and the wheel is not read.
    if (Input::touchCount() != 2) return;
    Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    // Taking off this frame's movement gives back where each finger was a frame ago.
    Vector2 aBefore = a.position - a.deltaPosition, bBefore = b.position - b.deltaPosition;
    // Positive when the fingers close in: a gap going from 200 to 180 gives 20, which widens the
    // view.
    amount = (aBefore - bBefore).magnitude() - (a.position - b.position).magnitude();
  } else {
    amount = Input::GetAxis("Mouse ScrollWheel");
  }
  Zoom(amount, zoomSpeed);
}

void CameraZoom::Zoom(float amount, float speed) {
  Camera* cam = GetComponent<Camera>();
  if (!cam) return;
  // From a field of view of 10, an amount of 0.05 at speed 40 gives 12; 0.2 would give 18 and
  // stops at 14.
  cam->fieldOfView = Mathf::Clamp(cam->fieldOfView + amount * speed, ZoomMinBound, ZoomMaxBound);
}

ObjectRotator::ObjectRotator() { Callable("StopRotation", [this] { StopRotation(); }); }

void ObjectRotator::RotateObject() {
  // A call during a turn is dropped, so a second stop is not scheduled and the turn ends one
  // second after the first call.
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
  // Update subtracts this again: a target at x 10 and a follower at 4 store 6, so a target at 15
  // puts the follower at 9.
  playerOffset = target->transform().position() - transform().position();
}

void FollowTarget::Update() {
  GameObject* t = target.get();
  if (enable && t) transform().SetPosition(t->transform().position() - playerOffset);
}

void CameraClipping::Start() {
  Camera* cam = GetComponent<Camera>();
  if (!cam) {
    Debug::LogError("CameraClipping on " + name() + " has no camera.");
    return;
  }
  // Starts as zeros, so layers beyond the end of a shorter table keep 0.
  std::array<float, Camera::kLayers> distances{};
  for (size_t i = 0; i < distances.size() && i < layerClipDistances.size(); ++i)
    distances[i] = layerClipDistances[i].clipDistance;
  cam->layerCullDistances = distances;
}

void CameraClipping::ResetDefaults() {
  for (LayerClipDistance& entry : layerClipDistances) entry.clipDistance = defaultClipDistance;
}

void CameraController_Animation::Update() {
  GameObject* p = player.get();
  // A distance of 0 or less has no pace to follow at.
  if (!p || maximumDistance <= 0) return;
  Vector3 target = p->transform().position();
  Vector3 at = transform().position();
  // With the player at x 10, offset -5, this object at 1 and maximumDistance 2, the factor is 2,
  // or 20 units a second at velocity 10.
  movementX = (target.x + offsetX - at.x) / maximumDistance;
  movementZ = (target.z + offsetZ - at.z) / maximumDistance;
  float step = playerVelocity * Time::deltaTime();
  transform().SetPosition({at.x + movementX * step, at.y, at.z + movementZ * step});
}

void CameraFollowRotate::LateUpdate() {
  GameObject* t = target.get();
  if (!t) {
    Debug::LogWarning("Missing target ref !");
    return;
  }
  Transform& tt = t->transform();
  // In Self space the offset turns with the target; in World space it keeps its direction.
  transform().SetPosition(offsetPositionSpace == Space::Self ? tt.TransformPoint(offsetPosition)
                                                             : tt.position() + offsetPosition);
  if (lookAt)
    transform().LookAt(tt.position());
  else
    transform().SetRotation(tt.rotation());
}

void CameraScript::Update() {
  // Down and up are reported only in the frame they happen, so the flag carries the drag between
  // them.
  if (Input::GetMouseButtonDown(0)) MouseClick = true;
  if (Input::GetMouseButtonUp(0)) MouseClick = false;
  GameObject* t = RotateTarget.get();
  if (MouseClick && t)
    transform().RotateAround(t->transform().position(), t->transform().up(),
                             Input::GetAxis("Mouse X") * cameraRotateSpeed);
}

void cammove::Update() {
  const struct {
    bool on;
    Vector3 direction;
  } moves[] = {{forward, Vector3::forward()}, {back, Vector3::back()}, {left, Vector3::left()},
               {right, Vector3::right()},     {up, Vector3::up()},     {down, Vector3::down()}};
  float step = Time::deltaTime() * speed;
  // Flags add up: opposite ones cancel out, and two at right angles move about 1.41 times as fast
  // as one.
  for (const auto& m : moves)
    if (m.on) transform().Translate(m.direction * step);
}
