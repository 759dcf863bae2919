/*
 * The due time of the next reward is kept in PlayerPrefs as whole seconds and compared with the
 * device clock, while the panel pays a shown reward into CoinManager after a fixed delay.
 * Checking, drawing an amount, showing it and restarting the interval are separate calls, and none
 * of them triggers the next.
 */
#include "platform/packages/hypercasual2/DailyReward.h"

#include <cstdlib>

#include "platform/animation/Animator.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/packages/hypercasual2/Managers.h"
#include "platform/store/PlayerPrefs.h"

namespace hypercasual2 {

void DailyRewardController::Awake() {
  if (!Instance) Instance = this;
}

// A duplicate that did not get the slot in Awake leaves it alone here.
void DailyRewardController::OnDestroy() {
  if (Instance == this) Instance.reset();
}

double DailyRewardController::TimeUntilReward() const {
  // Stored as text: a float cannot hold today's seconds to the second.
  std::string stored = PlayerPrefs::GetString(kNextRewardKey, "");
  // With nothing stored yet the first reward is due at once.
  if (stored.empty()) return 0;
  double next = std::strtod(stored.c_str(), nullptr);
  double left = next - DeviceClock::Now();
  return left > 0 ? left : 0;
}

bool DailyRewardController::CanRewardNow() const { return TimeUntilReward() <= 0; }

int DailyRewardController::GetRandomReward() const {
  // The integer range leaves out its upper bound, hence the + 1: by default both 20 and 50 can
  // come up.
  return Random::Range(minRewardValue, maxRewardValue + 1);
}

void DailyRewardController::ResetNextRewardTime() {
  // The default 6 hours give 21600 seconds; the cast below drops the fraction, so the stored text
  // is a plain integer.
  double interval = rewardIntervalHours * 3600.0 + rewardIntervalMinutes * 60.0 + rewardIntervalSeconds;
  PlayerPrefs::SetString(kNextRewardKey, std::to_string(static_cast<long long>(DeviceClock::Now() + interval)));
}

RewardUIController::RewardUIController() { CallableRoutine("AddCoinsWhenShown", [this] { return AddCoinsWhenShown(); }); }

void RewardUIController::ShowReward(int reward) {
  pending_ = reward;
  if (Animator* a = animator.get()) a->SetTrigger("show");
  StartCoroutine(AddCoinsWhenShown());
}

void RewardUIController::Close() { gameObject().SetActive(false); }

Routine RewardUIController::AddCoinsWhenShown() {
  co_await WaitForSeconds{kAnimationLength};
  if (CoinManager* coins = CoinManager::Instance.get()) coins->AddCoins(pending_);
  pending_ = 0;
}

}  // namespace hypercasual2
