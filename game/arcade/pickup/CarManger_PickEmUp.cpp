/*
 * Turns a held button into speed along a path. PressedState and ReleasedState just set a flag;
 * Update reads it once a frame, raises the speed and restarts SlowDown, which runs its course
 * after the flag goes off. Both write currentSpeed, and Update publishes it through the static
 * SpeedCustom.
 */
#include "game/arcade/pickup/CarManger_PickEmUp.h"

#include <algorithm>

#include "game/arcade/pickup/Manger_Pickemup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/media/AudioSource.h"
#include "platform/packages/waypoints/PathMover.h"

void CarManger_PickEmUp::Start() {
  move = GetComponent<PathMover>();
  PathMover* mover = move.get();
  if (!mover) {
    Debug::LogWarning(name() + " missing movement script!");
    return;
  }
  // Started and held at once: the car waits at the start of its path for the button.
  mover->ChangeSpeed(0.01f);
  mover->StartMove();
  mover->Pause();
  mover->ChangeSpeed(0);
}

void CarManger_PickEmUp::Brakes(bool on) {
  if (GameObject* lights = BrakeLights.get()) lights->SetActive(on);
}

void CarManger_PickEmUp::Update() {
  PathMover* mover = move.get();
  if (!mover) return;
  const Tween& tween = mover->tween();
  if (auto* engine = GetComponent<AudioSource>()) {
    if (tween.IsPlaying()) {
      engine->pitch = std::clamp(mover->Speed() / topSpeed, 0.0f, 1.0f);
      engine->SetVolume(1);
    } else {
      engine->pitch = 0;
      engine->SetVolume(0);
      Brakes(true);
    }
  }
  Manger_Pickemup* manager = Manger_Pickemup::Instance.get();
  const bool picking = manager && manager->PassngerPicking;
  // A passenger on the move or a finished path leaves the held button without effect, so a car
  // paused at a stop is not resumed from here.
  if (!picking && tween.IsActive() && !tween.IsComplete()) {
    if (down) {
      if (!tween.IsPlaying()) mover->Resume();
      // Added once a frame: from 0 with addSpeed 2 and topSpeed 15 the mover gets 2, 4 and so on
      // to 14, then 15, since 16 is capped.
      currentSpeed += addSpeed;
      mover->ChangeSpeed(std::min(currentSpeed, topSpeed));
      Brakes(false);
      // Replaces the last frame's countdown, so that two fades never write the speed at once.
      StopAllCoroutines();
      StartCoroutine(SlowDown());
    }
  }
  SpeedCustom = currentSpeed;
}

Routine CarManger_PickEmUp::SlowDown() {
  co_await WaitForSeconds{delay};
  PathMover* mover = move.get();
  if (!mover) co_return;
  // The fade starts from the mover's own, capped speed rather than from currentSpeed.
  const float from = mover->Speed();
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime() / slowTime;
    currentSpeed = Mathf::Lerp(from, MinSpeed, t);
    if (PathMover* m = move.get()) m->ChangeSpeed(currentSpeed);
    Brakes(true);
    co_await NextFrame{};
  }
}
