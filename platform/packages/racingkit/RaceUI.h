#pragma once
// The racing kit's race UI: the countdown, the racing section shown while the race runs
// (lap, position, and a captured panel that flashes as checkpoints are taken) and the
// finish panel with the player's place.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Text;

// The racing section of the race UI.
class RacingUIPanel : public Behaviour {
 public:
  Ref<GameObject> capturedPanel;  // carries a panel animation
  Ref<Text> lapText;
  Ref<Text> positionText;
};

class RaceUI : public Behaviour {
 public:
  Ref<GameObject> countdownPanel;
  Ref<Text> countdownText;
  Ref<RacingUIPanel> racingUI;  // may be unset: a race UI without its racing section
  Ref<GameObject> finishPanel;
  Ref<Text> finishPositionText;
  float goShownFor = 1;  // seconds "GO!" stays up

  // The racing section, when this UI has one.
  RacingUIPanel* racingSection() const { return racingUI.get(); }

  void ShowCountdown(int secondsLeft);
  void ShowGo();
  void ShowRacing(int lap, int laps, int position, int racers);
  void ShowFinish(int position);
  void HideAll();

 private:
  Routine HideCountdownLater();
};
