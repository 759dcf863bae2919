/*
 * Eases the camera towards a point behind and above the player car, then aims it at the car.
 */
#include "platform/packages/racingkit/RaceCameraManager.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/media/Camera.h"
#include "platform/packages/racingkit/RaceManager.h"

void RaceCameraManager::LateUpdate() {
  if (!raceManager) raceManager = Object::FindObjectOfType<RaceManager>();
  Camera* camera = playerCamera.get();
  RaceManager* race = raceManager.get();
  GameObject* car = race ? race->temporaryPlayerObject() : nullptr;
  if (!camera || !car) return;
  Transform& target = car->transform();
  Vector3 back = target.forward();
  back.y = 0;
  // A car pointing straight up or down has no heading on the ground, so world forward stands in.
  back = back.sqrMagnitude() > 1e-6f ? back.normalized() : Vector3::forward();
  Vector3 wanted = target.position() - back * distance + Vector3::up() * height;
  Transform& view = camera->transform();
  // The exponential keeps the follow speed independent of frame rate: at sharpness 6, a 0.1 s
  // frame closes about 45% of the gap.
  float blend = 1 - std::exp(-followSharpness * Time::deltaTime());
  view.SetPosition(Vector3::Lerp(view.position(), wanted, blend));
  view.LookAt(target.position() + Vector3::up() * lookHeight);
}
