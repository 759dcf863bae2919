/*
 * Moves the rig after the car has moved: LateUpdate settles which car to follow, and Place
 * computes a goal pose for the current mode and either jumps or eases to it. Clearing placed_ is
 * how a new target or mode asks for a jump on the next frame.
 */
#include "platform/packages/carphysics/CarCamera.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/carphysics/CarController.h"

// Setting told_ ends automatic picking for good, even when the car passed is null or later goes
// away.
void CarCamera::SetTarget(CarController* car) {
  playerCar = car;
  placed_ = false;
  told_ = true;
}

void CarCamera::RemoveTarget() {
  playerCar.reset();
  told_ = true;
}

void CarCamera::ChangeCamera() {
  switch (cameraMode) {
    case CarCameraMode::TPS:
      ChangeCamera(CarCameraMode::FPS);
      break;
    case CarCameraMode::FPS:
      ChangeCamera(CarCameraMode::TOP);
      break;
    case CarCameraMode::TOP:
      ChangeCamera(CarCameraMode::TPS);
      break;
  }
}

void CarCamera::ChangeCamera(CarCameraMode mode) {
  cameraMode = mode;
  placed_ = false;  // a new view starts in place, not swinging over
}

std::vector<CarCamera*> CarCamera::FindRigs(bool includeInactive) {
  std::vector<CarCamera*> out;
  for (GameObject* go : Engine::Current().Objects())
    if (includeInactive || go->activeInHierarchy())
      for (CarCamera* rig : go->GetComponents<CarCamera>()) out.push_back(rig);
  return out;
}

void CarCamera::LateUpdate() {
  // A rig never told what to follow takes the car the player drives, once there is one.
  if (!playerCar && !told_) {
    playerCar = CarController::ActivePlayerVehicle();
    placed_ = false;
  }
  if (!playerCar) return;
  // The first placement snaps; later ones ease from the rig's present pose.
  Place(!placed_);
  placed_ = true;
}

void CarCamera::Place(bool snap) {
  Transform& car = playerCar->transform();
  Vector3 goal;
  Quaternion goalRotation;
  float yaw = car.eulerAngles().y;
  switch (cameraMode) {
    case CarCameraMode::TPS: {
      // The clamped value is stored back, so dragging past a limit does not build up an excess to
      // be undone.
      orbitPitch = Mathf::Clamp(orbitPitch, minimumPitch, maximumPitch);
      Quaternion orbit = Quaternion::Euler(orbitPitch, yaw + orbitYaw, 0);
      Vector3 look = car.position() + car.rotation() * offset + Vector3::up() * height;
      goal = look - orbit * Vector3::forward() * distance;
      goalRotation = Quaternion::LookRotation(look - goal);
      break;
    }
    case CarCameraMode::FPS:
      goal = car.TransformPoint(cockpitOffset);
      goalRotation = car.rotation();
      break;
    case CarCameraMode::TOP:
      goal = car.position() + Vector3::up() * topHeight;
      // Pitched straight down but sharing the car's yaw, so the car's nose points up the screen.
      goalRotation = Quaternion::Euler(90, yaw, 0);
      break;
  }
  Transform& t = transform();
  // The cockpit view is fixed to the car; the others close in smoothly.
  if (snap || cameraMode == CarCameraMode::FPS) {
    t.SetPositionAndRotation(goal, goalRotation);
    return;
  }
  // Exponential easing closes the same share of the gap per second at any frame rate. With
  // sharpness 8 and a 0.02 s frame, k = 1 - exp(-0.16), about 0.15.
  float k = 1 - std::exp(-followSharpness * Time::deltaTime());
  t.SetPositionAndRotation(Vector3::Lerp(t.position(), goal, k), Quaternion::Slerp(t.rotation(), goalRotation, k));
}
