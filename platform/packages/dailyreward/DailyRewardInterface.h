#pragma once
// The daily-reward package's window, as far as the game uses it: its canvas and its
// reward panel. The rewards themselves are the package's business.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Ui.h"

class GameObject;

class DailyRewardInterface : public Behaviour {
 public:
  // The window that woke last.
  static inline Ref<DailyRewardInterface> Instance;

  Ref<Canvas> canvas;
  Ref<GameObject> rewardPanel;

  void Awake() override;
};
