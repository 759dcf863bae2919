#pragma once
// The template's daily reward on the device clock, and the panel that hands it out.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Animator;

namespace hypercasual2 {

class DailyRewardController : public Behaviour {
 public:
  static inline Ref<DailyRewardController> Instance;
  static constexpr const char* kNextRewardKey = "HC2_NextRewardTime";

  bool disable = false;
  int minRewardValue = 20;
  int maxRewardValue = 50;
  int rewardIntervalHours = 6;
  int rewardIntervalMinutes = 0;
  int rewardIntervalSeconds = 0;

  void Awake() override;
  void OnDestroy() override;

  bool CanRewardNow() const;
  // Seconds until the next reward; 0 when it can be taken.
  double TimeUntilReward() const;
  int GetRandomReward() const;
  // The next reward waits a whole interval from now.
  void ResetNextRewardTime();
};

// The reward panel: its animation shows the reward and, as it ends, adds the coins.
class RewardUIController : public Behaviour {
 public:
  static constexpr float kAnimationLength = 1.5f;

  Ref<Animator> animator;

  RewardUIController();
  void ShowReward(int reward);
  void Close();
  int pendingReward() const { return pending_; }

 private:
  Routine AddCoinsWhenShown();
  int pending_ = 0;
};

}  // namespace hypercasual2
