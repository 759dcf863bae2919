/*
 * Keeps one chip chosen at a time through ChipManager and animates the buttons. Clicks and pointer
 * moves count only while bets are enabled.
 */
#include "game/arcade/roulette/Chip.h"

#include "game/arcade/roulette/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/roulette/BetSpace.h"
#include "platform/packages/roulette/ChipManager.h"
#include "platform/packages/tweening/Tween.h"

void Chip::Awake() {
  if (auto* button = GetComponent<Selectable>()) ChipManager::Register(button);
}

void Chip::OnClick() {
  if (!BetSpace::BetsEnabled) return;
  // A running tween is finished first, so the shake starts from a settled scale.
  Tweening::Complete(transform());
  // The former chip must be reset before Select replaces it. When the same chip is clicked again,
  // its ring goes off here and on again below.
  if (auto* before = dynamic_cast<Chip*>(ChipManager::selected.get())) {
    AudioManager::SoundPlay(3);
    Tweening::Scale(before->transform(), 1, 0.2f);
    if (GameObject* r = before->ring.get()) r->SetActive(false);
  }
  Tweening::ShakeScale(transform(), 0.3f, 0.2f, 10, 0, true);
  ChipManager::Select(this, value);
  if (GameObject* r = ring.get()) r->SetActive(true);
}

void Chip::OnPointEnter() {
  if (!BetSpace::BetsEnabled) return;
  Tweening::Complete(transform());
  Tweening::Scale(transform(), 1.2f, 0.3f);
}

void Chip::OnPointExit() {
  if (!BetSpace::BetsEnabled) return;
  Tweening::Complete(transform());
  Tweening::Scale(transform(), 1, 0.2f);
}
