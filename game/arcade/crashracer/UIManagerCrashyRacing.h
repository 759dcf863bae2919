#pragma once
// The crash racer's screens: start panel with the one-time swipe tutorial, the score and
// speed board in play, the game-over panel, the daily reward button, settings, the car
// selection screen, sharing, and the way back to the open world.
#include <string>

#include "game/arcade/crashracer/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Animator;
class PlayerController;
class Text;
namespace hypercasual2 {
class ShareUIController;
}

class UIManagerCrashyRacing : public Behaviour {
 public:
  Ref<PlayerController> playerController;
  Ref<GameObject> mainCanvas, characterSelectionUI, header, title;
  Ref<Text> score, bestScore, coinText;
  Ref<GameObject> newBestScore, playBtn, restartBtn, menuButtons, dailyRewardBtn;
  Ref<Text> dailyRewardBtnText;
  Ref<GameObject> rewardUI, settingsUI, soundOnBtn, soundOffBtn, musicOnBtn, musicOffBtn;
  Ref<GameObject> tutorial, swipeLR, swipeUp;
  Ref<GameObject> velocityBoard;
  Ref<Text> velocityText;
  Ref<GameObject> velocityNote, watchRewardedAdBtn, leaderboardBtn, achievementBtn, storeUI, shareUI;
  Ref<hypercasual2::ShareUIController> shareUIController;
  Ref<Animator> scoreAnimator, dailyRewardAnimator;
  float timeCount = 0;
  float maxSpeed = 0;

  UIManagerCrashyRacing();

  void GameManager_GameStateChanged(GameState newState, GameState oldState);
  void OnScoreUpdated(int newScore);

  void StartGame();
  void RestartGame();
  void EndGame();
  void ExitGame();
  void ShowSettingsUI();
  void HideSettingsUI();
  void ToggleSound();
  void ToggleMusic();
  void ShowStoreUI();
  void HideStoreUI();
  void ShowCharacterSelectionScene();
  void CloseCharacterSelectionScene();
  void GrabDailyReward();
  void ShowRewardUI(int reward);
  void HideRewardUI();
  void HideShareUI();
  void ShowSwipeup();
  void RateApp();
  void ButtonClickSound();
  void OpenFacebookPage();
  void OpenTwitterPage();
  void WatchRewardedAd() {}
  void OnCompleteRewardedAdToEarnCoins() {}
  void ShowWatchForCoinsBtn() {}
  void ShowLeaderboardUI() {}
  void ShowAchievementsUI() {}

  void ShowStartUI();
  void ShowGameUI();
  void ShowGameOverUI();

  // A drawn reward cut down to a multiple of 5.
  static int RoundedReward(int reward) { return reward / 5 * 5; }
  // "REWARD IN 01:02:03" for that many seconds left.
  static std::string CountdownLabel(double secondsLeft);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void Reset();
  void ShowDailyRewardBtn();
  void ShowShareUI();
  int stateSubscription_ = 0, scoreSubscription_ = 0;
  bool scoreSubscribed_ = false;
};
