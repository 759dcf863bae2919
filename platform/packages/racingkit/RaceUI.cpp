/*
 * Shows the race's progress on the panels and labels that are set and skips those that are not.
 * RaceManager calls ShowCountdown for each second counted, ShowGo at the start, ShowRacing while
 * the player races, ShowFinish at the player's finish and HideAll when the race is disabled.
 */
#include "platform/packages/racingkit/RaceUI.h"

#include "platform/engine/Engine.h"
#include "platform/packages/racingkit/RaceManager.h"
#include "platform/ui/Ui.h"

namespace {
void Show(const Ref<GameObject>& object, bool show) {
  if (GameObject* go = object.get()) go->SetActive(show);
}
void Write(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}
}  // namespace

void RaceUI::ShowCountdown(int secondsLeft) {
  Show(countdownPanel, true);
  Show(finishPanel, false);
  if (RacingUIPanel* racing = racingUI.get()) racing->gameObject().SetActive(false);
  Write(countdownText, std::to_string(secondsLeft));
}

void RaceUI::ShowGo() {
  Write(countdownText, "GO!");
  if (RacingUIPanel* racing = racingUI.get()) racing->gameObject().SetActive(true);
  // The countdown panel stays up for goShownFor seconds while the race is already running, so this
  // wait must not hold up the caller.
  StartCoroutine(HideCountdownLater());
}

Routine RaceUI::HideCountdownLater() {
  co_await WaitForSeconds{goShownFor};
  Show(countdownPanel, false);
}

void RaceUI::ShowRacing(int lap, int laps, int position, int racers) {
  RacingUIPanel* racing = racingUI.get();
  if (!racing) return;
  Write(racing->lapText, "LAP " + std::to_string(lap) + "/" + std::to_string(laps));
  Write(racing->positionText, RaceManager::Ordinal(position) + "/" + std::to_string(racers));
}

void RaceUI::ShowFinish(int position) {
  if (RacingUIPanel* racing = racingUI.get()) racing->gameObject().SetActive(false);
  // A short race can end while "GO!" is still up, so the countdown panel is hidden here too.
  Show(countdownPanel, false);
  Show(finishPanel, true);
  Write(finishPositionText, RaceManager::Ordinal(position));
}

void RaceUI::HideAll() {
  Show(countdownPanel, false);
  Show(finishPanel, false);
  if (RacingUIPanel* racing = racingUI.get()) racing->gameObject().SetActive(false);
}
