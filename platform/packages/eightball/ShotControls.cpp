/*
 * Turns the pull on the bar into one call to CueController::Shoot on release, and ignores pulls
 * while the bar is inactive.
 */
#include "platform/packages/eightball/ShotControls.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/packages/eightball/CueController.h"

namespace eightball {

void ShotPowerScript::SetPower(float power) {
  if (active_) power_ = Mathf::Clamp01(power);
}

void ShotPowerScript::Release() {
  if (!active_ || power_ <= 0) return;
  // Copied before clearing, so the shot keeps its power although Shoot deactivates this bar.
  float p = power_;
  power_ = 0;
  if (CueController* cue = cueController.get()) cue->Shoot(p);
}

void ShotPowerScript::deactivate() {
  active_ = false;
  power_ = 0;
}

void ShotPowerScript::activate() { active_ = true; }

void PowerIndicator::deactivate() {
  shown = 0;
  gameObject().SetActive(false);
}

}  // namespace eightball
