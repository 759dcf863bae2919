/*
 * Moves the camera through three views of a ridden vehicle. `SetMainTarget` must come first: it
 * stores the vehicle, the pivots and the mode data, and without a target and a `localCamera` the
 * engine callbacks do nothing. After that, `Update` switches the view and gathers input into
 * `look`, and `UpdateCameraMode` runs the current view's step in the one callback that its data's
 * `updateMode` names. The inside and outside views are parented to a pivot and write local poses,
 * while orbit is unparented and writes a world pose.
 */
#include "game/player/riding/xqVehicleCamera.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/media/Camera.h"

namespace com::kestrun::games {

namespace {
// Equal ends give 0 instead of a division by zero, so a horizontal limit of 0 yields no head
// shift.
float InverseLerp(float a, float b, float value) { return a == b ? 0 : Mathf::Clamp01((value - a) / (b - a)); }
Quaternion LookRotation(Vector2 look) { return Quaternion::Euler(look.y, look.x, 0); }
Transform* Node(const Ref<GameObject>& go) { return go ? &go->transform() : nullptr; }
}  // namespace

// Orbit needs the parent link cut, because `OrbitStep` sets a world pose itself; mode `None` also
// comes here and leaves the camera with no step to run.
void xqVehicleCamera::Detach(VehicleCameraMode mode) {
  transform().SetParent(nullptr);
  cameraMode = mode;
}

// Snaps onto the pivot with no blend. The inside and outside steps then ease from this zeroed
// local pose, so it has to be reset on each attach.
void xqVehicleCamera::AttachTo(Transform* pivot, VehicleCameraMode mode) {
  transform().SetParent(pivot, false);
  transform().SetLocalPosition(Vector3::zero());
  transform().SetLocalRotation(Quaternion::identity());
  transform().SetLocalScale(Vector3::one());
  cameraMode = mode;
}

void xqVehicleCamera::SetMainTarget(Transform* target, VehicleCameraMode defaultCameraMode, Transform* inside,
                                    Transform* outside, std::shared_ptr<xqInsideModeData> insideData,
                                    std::shared_ptr<xqOutsideModeData> outsideData,
                                    std::shared_ptr<xqOrbitModeData> orbitData) {
  // Clearing the target only detaches. The stored target and data stay, and mode `None` is what
  // stops the steps and the view switch.
  if (mainTarget && !target) {
    Detach(VehicleCameraMode::None);
    return;
  }
  const char* error = nullptr;
  // Only the default mode has to be complete; the others may be missing as long as one set of data
  // exists. The checks run before anything is stored, so a refused call keeps the former target
  // and data but still drops the view to `None`.
  if (!insideData && !outsideData && !orbitData)
    error = "All camera modes are not available. Please set at least one!";
  else if (defaultCameraMode == VehicleCameraMode::Orbit && !orbitData)
    error = "Camera OrbitModeData is null";
  else if (defaultCameraMode == VehicleCameraMode::Outside && (!outside || !outsideData))
    error = "Camera OutsidePivot or OutsideModeData is null";
  else if (defaultCameraMode == VehicleCameraMode::Inside && (!inside || !insideData))
    error = "Camera InsidePivot or InsideModeData is null";
  if (error) {
    if (debugMode) Debug::LogError(error);
    Detach(VehicleCameraMode::None);
    return;
  }
  mainTarget = target ? &target->gameObject() : nullptr;
  insidePivot = inside ? &inside->gameObject() : nullptr;
  outsidePivot = outside ? &outside->gameObject() : nullptr;
  insideModeData = std::move(insideData);
  outsideModeData = std::move(outsideData);
  orbitModeData = std::move(orbitData);
  if (defaultCameraMode == VehicleCameraMode::Inside)
    AttachTo(inside, defaultCameraMode);
  else if (defaultCameraMode == VehicleCameraMode::Outside)
    AttachTo(outside, defaultCameraMode);
  else
    Detach(defaultCameraMode);
  // Starts midway between the limits, less the near clip distance: limits of 2 and 12 with a near
  // clip of 0.5 give 6.5. The result is written into the shared orbit data, so other holders of
  // that object see it too.
  if (orbitModeData) {
    xqFloatMinMax& distance = orbitModeData->distance;
    float nearClip = localCamera ? localCamera->nearClipPlane : 0;
    distance.now = (distance.min + distance.max) / 2 - nearClip;
  }
  input = {};
  look = {};
}

void xqVehicleCamera::FixedUpdate() {
  if (Active()) UpdateCameraMode(xqUpdateMode::PhysicsStep);
}

// The order matters: a view change comes before `ReadLook`, so the new view's limits and head
// proportions are worked out before its first step, and the look is read before the step that uses
// it.
void xqVehicleCamera::Update() {
  if (!Active()) return;
  ChangeView();
  ReadLook();
  UpdateCameraMode(xqUpdateMode::Frame);
}

void xqVehicleCamera::LateUpdate() {
  if (Active()) UpdateCameraMode(xqUpdateMode::AfterAnimation);
}

void xqVehicleCamera::UpdateCameraMode(xqUpdateMode mode) {
  switch (cameraMode) {
    case VehicleCameraMode::Inside:
      if (insideModeData && insideModeData->updateMode == mode) InsideStep();
      break;
    case VehicleCameraMode::Outside:
      if (outsideModeData && outsideModeData->updateMode == mode) OutsideStep();
      break;
    case VehicleCameraMode::Orbit:
      if (orbitModeData && orbitModeData->updateMode == mode) OrbitStep();
      break;
    case VehicleCameraMode::None:
      break;
  }
}

// Cycles inside, outside, orbit and back to inside, passing over a view that is not usable; with
// no other usable view, nothing changes. `look` is kept, so an orbit yaw of 200 is cut to 90 by
// `ReadLook` when the inside view has a limit of 90.
void xqVehicleCamera::ChangeView() {
  if (lockCameraInput || cameraMode == VehicleCameraMode::None) return;
  if (!changeCameraViewInput.inUse() || !changeCameraViewInput.GetButtonDown()) return;
  switch (cameraMode) {
    case VehicleCameraMode::Inside:
      if (OutsideUsable())
        AttachTo(Node(outsidePivot), VehicleCameraMode::Outside);
      else if (OrbitUsable())
        Detach(VehicleCameraMode::Orbit);
      break;
    case VehicleCameraMode::Outside:
      if (OrbitUsable())
        Detach(VehicleCameraMode::Orbit);
      else if (InsideUsable())
        AttachTo(Node(insidePivot), VehicleCameraMode::Inside);
      break;
    case VehicleCameraMode::Orbit:
      if (InsideUsable())
        AttachTo(Node(insidePivot), VehicleCameraMode::Inside);
      else if (OutsideUsable())
        AttachTo(Node(outsidePivot), VehicleCameraMode::Outside);
      break;
    case VehicleCameraMode::None:
      break;
  }
}

// Adds this frame's input to the running `look` angles and clamps the sum, so pushing against a
// limit stores no excess that must be undone later. A locked input counts as zero, yet the
// clamping still runs.
void xqVehicleCamera::ReadLook() {
  input = lockCameraInput ? Vector2{} : Vector2{cameraXInput.GetAxis(), cameraYInput.GetAxis()};
  if (invertCameraInputHorizontal) input.x = -input.x;
  if (invertCameraInputVertical) input.y = -input.y;
  look = look + input;
  const xqCameraRotationLimit* limit = nullptr;
  if (cameraMode == VehicleCameraMode::Inside && insideModeData) limit = &insideModeData->rotationLimit;
  if (cameraMode == VehicleCameraMode::Outside && outsideModeData) limit = &outsideModeData->rotationLimit;
  if (cameraMode == VehicleCameraMode::Orbit && orbitModeData) limit = &orbitModeData->rotationLimit;
  if (!limit) return;
  float h = limit->horizontal.origin;
  look.y = Mathf::Clamp(look.y, limit->vertical.min, limit->vertical.max);
  // Orbit leaves the yaw unbounded so that the camera can circle the vehicle freely. The
  // proportions matter to `InsideStep` alone and get a placeholder of -1 here.
  if (cameraMode == VehicleCameraMode::Orbit || cameraMode == VehicleCameraMode::Outside) {
    if (cameraMode == VehicleCameraMode::Outside) look.x = Mathf::Clamp(look.x, -h, h);
    xLimitProportion = yMaxLimitProportion = -1;
    return;
  }
  look.x = Mathf::Clamp(look.x, -h, h);
  // The sign is put back after measuring the size: with a limit of 90, a yaw of -45 gives 0.5 and
  // then -0.5, so the head shifts to the matching side. Vertically only a positive `look.y`
  // counts.
  xLimitProportion = std::copysign(InverseLerp(0, h, std::fabs(look.x)), look.x);
  yMaxLimitProportion = look.y > 0 ? InverseLerp(0, limit->vertical.max, std::fabs(look.y)) : 0;
}

// Turns the view and shifts the head in proportion to the look. With a range of 1.2 and a dead
// range of 0.25, a proportion of 0.2 gives 0.24 and is dropped to 0, while 0.5 gives a shift of
// 0.6. Relies on `UpdateCameraMode` having checked the data.
void xqVehicleCamera::InsideStep() {
  const xqInsideModeData& data = *insideModeData;
  Quaternion targetRotation = LookRotation(look);
  float x = xLimitProportion * data.xMoveLookRange;
  float y = yMaxLimitProportion * data.yMaxMoveLookRange;
  float z = 0;
  if (std::fabs(x) <= data.xMoveLookDeadRange) x = 0;
  if (std::fabs(y) <= data.yMoveLookDeadRange)
    y = 0;
  else if (Transform* pivot = Node(insidePivot))
    z = pivot->localPosition().z;
  x = std::fmin(x, data.xMoveLookRange);
  y = std::fmin(y, data.yMaxMoveLookRange);
  float dt = Time::deltaTime();
  Transform& t = transform();
  // The clamp keeps a long frame from overshooting: a speed of 10 over 0.2 s gives 2, which is cut
  // to 1 and lands exactly on the goal.
  t.SetLocalPosition(Vector3::Lerp(t.localPosition(), {x, y, z}, Mathf::Clamp01(data.positioningSpeed * dt)));
  t.SetLocalRotation(Quaternion::Slerp(t.localRotation(), targetRotation, data.rotationLimit.rotationSpeed * dt));
}

// Only the rotation is eased; the position stays where `AttachTo` put it, on the pivot.
void xqVehicleCamera::OutsideStep() {
  Transform& t = transform();
  float step = outsideModeData->rotationLimit.rotationSpeed * Time::deltaTime();
  t.SetLocalRotation(Quaternion::Slerp(t.localRotation(), LookRotation(look), step));
}

void xqVehicleCamera::CameraZoomInput() {
  if (cameraMode != VehicleCameraMode::Orbit || !orbitModeData || !cameraZoomInput.inUse()) return;
  xqFloatMinMax& distance = orbitModeData->distance;
  // A positive axis brings the camera closer: 0.1 at a zoom speed of 10 takes a distance of 7 to
  // 6. The value is not scaled by frame time.
  distance.now = Mathf::Clamp(distance.now - cameraZoomInput.GetAxis() * orbitModeData->zoomSpeed, distance.min,
                              distance.max);
}

void xqVehicleCamera::OrbitStep() {
  const xqOrbitModeData& data = *orbitModeData;
  Transform& target = mainTarget->transform();
  Transform& t = transform();
  float dt = Time::deltaTime();
  // The rotation is set first because the goal below is measured back along the camera's new
  // forward direction. `data` is a reference, so the zoom applied in between is already in
  // `data.distance.now`.
  t.SetRotation(Quaternion::Slerp(t.rotation(), target.rotation() * LookRotation(look), data.rotationLimit.rotationSpeed * dt));
  CameraZoomInput();
  Vector3 goal = target.position() + data.mainTargetOffset - t.forward() * data.distance.now;
  t.SetPosition(Vector3::Lerp(t.position(), goal, Mathf::Clamp01(data.followSpeed * dt)));
}

}  // namespace com::kestrun::games
