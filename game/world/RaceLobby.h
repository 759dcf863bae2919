#pragma once
// The race lobby: slots that pretend to find opponents (a spinner, then a tick with the
// opponent's names) while a clock counts down, and the start button that appears after
// 10 s; and the floating name tags over the opponents, each a different name from the
// "RacerNames" text for as long as the game runs.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Image;
class Text;
class TextMesh;

class FakeWaitingImage : public Behaviour {
 public:
  Ref<Image> sprite;
  std::string loading, tick;
  float delay = 0;
  Ref<GameObject> startBtn;
  Ref<Text> playerName, vehicleName, timeDisplayText;
  float time = 0;  // seconds left on the clock
  std::string seconds, milliseconds;
  bool TimerOn = false;  // the clock has run out

  static constexpr float kStartButtonAfter = 10;

  void OnEnable() override;
  void Update() override;

 private:
  Routine Found();
  Routine StartButtonLater();
  void ShowNames(bool show);
};

class OpponentNameDisplay : public Behaviour {
 public:
  Ref<TextMesh> nameText;
  // Names are taken once each, across every race, until the game is closed.
  static inline std::vector<std::string> availableNames;
  static inline std::vector<std::string> usedNames;
  static inline bool namesLoaded = false;

  void Start() override;
  void Update() override;

 private:
  static void LoadNames();
};
