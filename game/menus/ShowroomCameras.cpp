/*
 * Moves showroom cameras around a target by touch, with one finger to turn and two to zoom. Two of
 * the cameras share Orbit, which eases the rotation and changes the wanted distance but leaves the
 * position alone; their LateUpdate then clamps that distance and places the camera. Begin takes
 * the starting angles and distance from the scene, so it belongs before the first LateUpdate. The
 * third camera keeps its own yaw and zoom and works them out directly in Update.
 */
#include "game/menus/ShowroomCameras.h"

#include <cmath>

#include "game/menus/CarsSelection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace {
// Used as a fixed step per call in place of the frame time, so idleTimer gains 1 in 50 idle calls.
constexpr float kStep = 0.02f;

// The finger gap now and one frame ago.
void FingerGaps(float& previous, float& current) {
  // Needs two touches, which callers check first. Fingers now at x 100 and 300 that moved by -10
  // and 10 give a current gap of 200 and a previous one of 180; previous minus current is
  // negative, so spreading the fingers brings the camera closer.
  Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
  current = Vector2::Distance(a.position, b.position);
  previous = Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
}

bool BothMoving() {
  return Input::GetTouch(0).phase == TouchPhase::Moved && Input::GetTouch(1).phase == TouchPhase::Moved;
}
}  // namespace

// Folds by one turn at most before clamping: 370 becomes 10, while 800 becomes 440 and ends at the
// maximum.
float TouchOrbit::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return Mathf::Clamp(angle, min, max);
}

void TouchOrbit::TakeCameraRotation() {
  Transform& t = transform();
  // Both rotations start at the camera's own, so the first easing step does not jump.
  currentRotation = desiredRotation = t.rotation();
  xDeg = Vector3::Angle(Vector3::right(), t.right());
  yDeg = Vector3::Angle(Vector3::up(), t.up());
}

// Null yawLimits leave the yaw free and unfolded; otherwise they point to the minimum and the
// maximum. fromCameraRotation picks where easing starts: the transform's actual rotation, or the
// last rotation computed here.
void TouchOrbit::Orbit(const float* yawLimits, bool fromCameraRotation) {
  auto foldAndClamp = [&] {
    if (yawLimits) xDeg = ClampAngle(xDeg, yawLimits[0], yawLimits[1]);
    yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
  };
  int touches = Input::touchCount();
  if (touches == 1) {
    // The turn is read from the mouse axes, so a pressed button is required as well as a moving
    // touch. A finger held still changes nothing, not even the idle timer.
    if (!Input::GetMouseButton(0) || Input::GetTouch(0).phase != TouchPhase::Moved) return;
    xDeg += Input::GetAxis("Mouse X") * xSpeed * kStep;
    yDeg -= Input::GetAxis("Mouse Y") * ySpeed * kStep;
    foldAndClamp();
    desiredRotation = Quaternion::Euler(yDeg, xDeg, 0);
    Quaternion from = fromCameraRotation ? transform().rotation() : currentRotation;
    currentRotation = Quaternion::Slerp(from, desiredRotation, zoomDampening * kStep);
    transform().SetRotation(currentRotation);
    idleTimer = idleSmooth = 0;
    return;
  }
  if (touches == 2) {
    if (!BothMoving()) return;
    float previous = 0, current = 0;
    FingerGaps(previous, current);
    // Scaled by the distance itself, so a pinch has a proportional effect near and far. Limits are
    // left to the caller.
    desiredDistance += std::fabs(desiredDistance) * (previous - current) * touchZoomSpeed;
    return;
  }
  if (touches != 0) return;
  idleTimer += kStep;
  // rotateOnOff is both the switch and the delay: zero or less turns the idle spin off. The spin
  // fades in, as idleSmooth starts at 0, becomes 0.0001 on the first step and grows towards 1.
  if (rotateOnOff > 0 && idleTimer > rotateOnOff) {
    idleSmooth = Mathf::Clamp01(idleSmooth + (idleSmooth + kStep) * 0.005f);
    xDeg += idleSmooth * xSpeed * 0.001f;
  }
  // Runs without any touch too, which is how angles and limits set by CameraPosition take effect
  // and are eased in.
  foldAndClamp();
  desiredRotation = Quaternion::Euler(yDeg, xDeg, 0);
  Quaternion from = fromCameraRotation ? transform().rotation() : currentRotation;
  currentRotation = Quaternion::Slerp(from, desiredRotation, zoomDampening * 0.04f);
  transform().SetRotation(currentRotation);
}

// ---------------------------------------------------------------- garage orbit

GameObject* CameraRotationModified::Target() const {
  if (currentTargetIndex < 0 || currentTargetIndex >= static_cast<int>(targetObjects.size())) return nullptr;
  return targetObjects[static_cast<size_t>(currentTargetIndex)].get();
}

void CameraRotationModified::Begin() {
  if (targetObjects.empty()) {
    Debug::LogError("No target objects assigned.");
    return;
  }
  TakeCameraRotation();
  xDeg = ClampAngle(xDeg, static_cast<float>(xMinLimit), static_cast<float>(xMaxLimit));
  yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
  position = transform().position();
  if (GameObject* target = Target())
    currentDistance = Vector3::Distance(position, target->transform().position());
  zoomDampening = camMovingSpeed;
}

// Sets goals only; the following LateUpdate calls carry the camera there. A bad index is refused
// before any field changes, so the running preset stays whole. The limits lose their fractions,
// 12.7 becoming 12, and the distance is later held to the range from SetZoomValue.
void CameraRotationModified::CameraPosition(int target, float speed, float xDegree, float yDegree, float ymin,
                                            float ymax, float xmin, float xmax, float distance) {
  if (target < 0 || target >= static_cast<int>(targetObjects.size())) {
    Debug::LogError("Camera preset ignored: framing point " + std::to_string(target) + " is not among the " +
                    std::to_string(targetObjects.size()) + " points.");
    return;
  }
  currentTargetIndex = target;
  distanceSpeed = speed;
  xDeg = xDegree;
  yDeg = yDegree;
  yMinLimit = static_cast<int>(ymin);
  yMaxLimit = static_cast<int>(ymax);
  xMinLimit = static_cast<int>(xmin);
  xMaxLimit = static_cast<int>(xmax);
  desiredDistance = distance;
  zoomDampening = camMovingSpeed;
}

void CameraRotationModified::SetZoomValue(float min, float max) {
  minZoom = min;
  maxZoom = max;
}

void CameraRotationModified::LateUpdate() {
  if (targetObjects.empty()) return;
  CarsSelection* showroom = CarsSelection::Instance.get();
  // Holds the camera still, including its idle spin, while the showroom reports a press.
  if (showroom && showroom->isPressed) return;
  const float yaw[] = {static_cast<float>(xMinLimit), static_cast<float>(xMaxLimit)};
  Orbit(yaw, false);

  GameObject* target = Target();
  if (!target) return;
  desiredDistance = Mathf::Clamp(desiredDistance, minZoom, maxZoom);
  // The distance is smoothed twice per frame; zoomVelocity carries the speed of the second pass
  // over to the next frame.
  currentDistance = Mathf::Lerp(currentDistance, desiredDistance, Time::deltaTime() * distanceSpeed);
  currentDistance = Mathf::SmoothDamp(currentDistance, desiredDistance, zoomVelocity, 0.3f, Time::deltaTime());
  Vector3 point = target->transform().position();
  Transform& t = transform();
  position = point - (t.forward() * currentDistance + targetOffset);
  // The blend factor is capped at 1 so that a high zoomDampening cannot overshoot the goal.
  t.SetPosition(Vector3::Lerp(t.position(), position, std::fmin(1.0f, zoomDampening * kStep)));
  // Needed after the move because the position lags behind its goal. It replaces the rotation
  // Orbit set, but Orbit eases from currentRotation here, so this correction does not feed back.
  t.LookAt(point);
  // On nearly reaching a point the camera moves on to the next; with three points, 2 is followed
  // by 0.
  if (Vector3::Distance(t.position(), point) < 0.1f)
    currentTargetIndex = (currentTargetIndex + 1) % static_cast<int>(targetObjects.size());
}

// ---------------------------------------------------------------- car view orbit

void CameraRotate::Begin() {
  Transform& t = transform();
  // Without an assigned target the camera gets one straight ahead at averageDistance, so it orbits
  // the spot it already faces.
  if (!targetObject) {
    GameObject* go = GameObject::Create("Cam Target");
    go->transform().SetPosition(t.position() + t.forward() * averageDistance);
    targetObject = go;
  }
  currentDistance = desiredDistance = averageDistance;
  TakeCameraRotation();
  position = t.position();
}

void CameraRotate::LateUpdate() {
  GameObject* target = targetObject.get();
  if (!target) return;
  // Must come first, as the position below is built from the rotation it sets.
  Orbit(nullptr, true);
  desiredDistance -= Input::GetAxis("Mouse ScrollWheel") * kStep * static_cast<float>(zoomSpeed) *
                     std::fabs(desiredDistance);
  desiredDistance = Mathf::Clamp(desiredDistance, minDistance, maxDistance);
  currentDistance = Mathf::Lerp(currentDistance, desiredDistance, zoomDampening * kStep);
  Transform& t = transform();
  position = target->transform().position() - (t.rotation() * Vector3::forward() * currentDistance + targetOffset);
  t.SetPosition(position);
}

// ---------------------------------------------------------------- plain orbit and zoom

void NewCameraRotationZoom::Update() {
  GameObject* tgt = target.get();
  if (!tgt) return;
  if (Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Moved) {
    // The remainder keeps its sign, so a turn added to negatives brings the yaw into 0 to 360: 350
    // plus 20 gives 10, and 5 minus 10 gives 355.
    currentRotationX = std::fmod(currentRotationX + Input::GetTouch(0).deltaPosition.x * rotationSpeed, 360.0f);
    if (currentRotationX < 0) currentRotationX += 360;
  } else if (Input::touchCount() == 2) {
    float previous = 0, current = 0;
    FingerGaps(previous, current);
    currentZoom = Mathf::Clamp(currentZoom + (previous - current) * zoomSpeed * Time::deltaTime(), minZoom, maxZoom);
  }
  Vector3 d = Quaternion::Euler(0, currentRotationX, 0) * Vector3::forward();
  Vector3 p = tgt->transform().position();
  // The x position is held between fixed world bounds while z is free, so the camera can end up
  // off its circle; LookAt comes last to face the target from wherever it lands.
  Vector3 at{Mathf::Clamp(p.x - d.x * currentZoom, minX, maxX),
             Mathf::Clamp(p.y - d.y * currentZoom, p.y - currentZoom * std::tan(minYAngle * Mathf::Deg2Rad),
                          p.y + currentZoom * std::tan(maxYAngle * Mathf::Deg2Rad)),
             p.z - d.z * currentZoom};
  transform().SetPosition(at);
  transform().LookAt(p);
}
