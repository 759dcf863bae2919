/*
 * Moves three independent cameras. The look camera gathers look input and recoil into two angles
 * in Update, after Awake and Start have stored its base pose. The follow and orbit cameras work in
 * LateUpdate, once the frame's Updates have moved their targets, and do nothing without a target.
 */
#include "game/player/SmoothCameras.h"

#include <cmath>

#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"

namespace {
// The orbit camera assumes this frame time, whatever the real one.
constexpr float kOrbitStep = 0.02f;

// Turns the short way round: from 350 to 10 the raw difference of -340 becomes 20, so halfway is
// 360 and not 180.
float LerpAngle(float a, float b, float t) {
  float delta = std::fmod(b - a, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return a + delta * Mathf::Clamp01(t);
}

// From 350 to 10 gives 200 - 180 = 20, so a wrap past 360 does not read as a turn of -340.
float SignedAngle(float from, float to) {
  float delta = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
  return delta;
}
}  // namespace

void SmoothMouseLook::Awake() {
  myLocalEuler = transform().localEulerAngles();
  myLocalRotation = transform().localRotation();
}

void SmoothMouseLook::Start() {
  InputComponent = GetComponent<InputControl>();
  if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  float pitch = 0, yaw = 0;
  if (startingRotationNotZero) {
    if (Transform* parent = transform().parent()) {
      pitch = parent->eulerAngles().x;
      yaw = parent->eulerAngles().y;
    }
  } else if (smoothFollowPosition* follow = GetComponent<smoothFollowPosition>(); follow && follow->target) {
    yaw = follow->target->transform().eulerAngles().y;
  }
  originalRotation = Quaternion::Euler(pitch, yaw, 0);
  sensitivityAmt = sensitivity;
  if (startingRotationNotZero) rotationX = rotationY = 114 * myLocalRotation.x;
}

void SmoothMouseLook::Update() {
  float scale = Time::timeScale();
  float dt = Time::deltaTime();
  // A stopped clock also has to return here because the smoothing below divides by the time scale.
  if (scale <= 0 || dt <= 0) {
    Cursor::SetLocked(false);
    Cursor::SetVisible(true);
    return;
  }
  InputControl* in = InputComponent.get();
  float lookX = in ? in->lookX : 0, lookY = in ? in->lookY : 0;
  float oldX = rotationX;
  horizontalDelta = rotationX;
  if (!dzAiming) {
    rotationX += lookX * sensitivityAmt * scale;
    rotationY += (invertVerticalLook ? -1 : 1) * lookY * sensitivityAmt * scale;
  }
  // Recoil moves into the angle itself and is cleared, which leaves the sum of the two unchanged.
  if (recoilY > maximumY - lookY * sensitivityAmt * scale) {
    rotationY += recoilY;
    recoilY = 0;
  }
  if (recoilX > maximumX - lookX * sensitivityAmt * scale) {
    rotationX += recoilX;
    recoilX = 0;
  }
  rotationX = Mathf::Clamp(std::fmod(rotationX, 360.0f), minimumX, maximumX);
  // The limits shift by the recoil so that the sum stays in range: with recoil 5 the angle may run
  // from -90 to 80, and the sum from -85 to 85.
  rotationY = Mathf::Clamp(std::fmod(rotationY, 360.0f), minimumY - recoilY, maximumY - recoilY);
  inputY = rotationY + recoilY;
  xQuaternion = Quaternion::AngleAxis(rotationX + recoilX, Vector3::up());
  yQuaternion = Quaternion::AngleAxis(rotationY + recoilY, Vector3::left());
  horizontalDelta = SignedAngle(oldX, rotationX);
  if (thirdPerson) return;
  Quaternion wanted = originalRotation * xQuaternion * yQuaternion;
  // Within 0.1 seconds of playerMovedTime the view snaps to the wanted rotation; later it eases,
  // by 0.35 of the way per frame at 60 frames a second and normal time scale.
  Quaternion now = Time::time() - playerMovedTime > 0.1f
                       ? Quaternion::Slerp(transform().rotation(), wanted, smoothSpeed * dt * 60 / scale)
                       : wanted;
  Vector3 e = now.eulerAngles();
  transform().SetRotation(Quaternion::Euler(e.x, e.y, 0));
}

void SmoothMouseLook::reAng() {
  Debug::Log("(" + Format::Fixed(myLocalEuler.x, 2) + ", " + Format::Fixed(myLocalEuler.y, 2) + ", " +
             Format::Fixed(myLocalEuler.z, 2) + ")");
}

void SmoothFollow2::LateUpdate() {
  GameObject* t = target.get();
  if (!t) return;
  float dt = Time::deltaTime();
  Vector3 at = t->transform().position();
  float yaw = LerpAngle(transform().eulerAngles().y, t->transform().eulerAngles().y, rotationDamping * dt);
  float y = Mathf::Lerp(transform().position().y, at.y + height, heightDamping * dt);
  Vector3 p = at - Quaternion::Euler(0, yaw, 0) * Vector3::forward() * distance;
  p.y = y;
  transform().SetPosition(p);
}

void RotateArround::LateUpdate() {
  GameObject* t = target.get();
  if (!t) return;
  idleTimer += kOrbitStep;
  // With autoRotate at 1 this starts after about 50 frames; the turn then builds up over some 393
  // frames to 0.2 degrees a frame.
  if (autoRotate > 0 && idleTimer > autoRotate) {
    idleSmooth = Mathf::Clamp01(idleSmooth + 0.00255f);
    xDeg += idleSmooth * (xSpeed * -0.001f);
  }
  // Wrapped before the clamp: 370 becomes 10, where the clamp alone would give 80.
  if (yDeg < -360) yDeg += 360;
  if (yDeg > 360) yDeg -= 360;
  yDeg = Mathf::Clamp(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
  desiredRotation = Quaternion::Euler(yDeg, xDeg, 0);
  currentRotation = transform().rotation();
  rotation = Quaternion::Slerp(currentRotation, desiredRotation, zoomDampening * kOrbitStep * 2);
  transform().SetRotation(rotation);
  // Scaling by the distance makes zoom steps finer up close: an axis value of 0.1 moves 0.8 at
  // distance 10 and 0.08 at distance 1.
  desiredDistance -= Input::GetAxis("Mouse ScrollWheel") * kOrbitStep * zoomRate * std::fabs(desiredDistance);
  desiredDistance = Mathf::Clamp(desiredDistance, minDistance, maxDistance);
  currentDistance = Mathf::Lerp(currentDistance, desiredDistance, zoomDampening * kOrbitStep);
  position = t->transform().position() - (rotation * Vector3::forward() * currentDistance + targetOffset);
  transform().SetPosition(position);
  transform().LookAt(t->transform().position());
}
