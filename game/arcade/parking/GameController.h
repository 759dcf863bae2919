/*
 * Offers the level flow as static calls that act through one scene object, held in instance.
 * Progress and coins live in Settings and PlayerPrefs and outlast the scene, while the stage flags
 * and guards are static and are reset in Awake. Menu code stores a choice and calls LevelStart;
 * play code reports through FinishLevel, CollectCoins and NextLevel.
 */
#pragma once
// The parking puzzle's level numbers and modes, their stored keys, level start, next,
// previous, first and skip, the game's own coins and its advert conditions.
#include <memory>
#include <string>

#include "game/arcade/parking/ParkingRecords.h"
#include "platform/engine/Component.h"
#include "platform/packages/hypercasual/AdsWrapper.h"
#include "platform/packages/hypercasual/Environment.h"
#include "platform/packages/hypercasual/Puzzle.h"
#include "platform/packages/hypercasual/TouchHandler.h"

class EventSystem;

class GameController : public Behaviour {
 public:
  // Number behind the level label, counted from 0; it goes on rising after the last database
  // level.
  static inline const std::string CURRENT_LEVEL_ID_KEY = "current_level_id";
  // Database index that follows the current id while that is in range, and a randomly drawn one
  // afterwards.
  static inline const std::string ACTUAL_LEVEL_ID_KEY = "actual_level_id";
  static inline const std::string COINS_COUNT_ID = "coins_count_id";

  // Set in the scene.
  std::shared_ptr<hypercasual::LevelDatabase> levelDatabase;
  std::shared_ptr<::GameConfigurations> gameConfigurations;
  bool isRelease = false;
  // The scene references below may be left unset; the code tests each before using it.
  Ref<hypercasual::AdsWrapper> ads;
  Ref<hypercasual::TouchHandler> touch;
  Ref<hypercasual::UIController> ui;
  Ref<hypercasual::CameraRig> cameraRig;
  Ref<hypercasual::Environment> environment;

  static inline Ref<GameController> instance;
  static inline bool StartStage = false;
  static inline bool WinStage = false;
  // Starts at 5 because ExtraInterstitialCondition needs more than 4; a rewarded video sets it to
  // 0.
  static inline int TurnsAfterRewardVideo = 5;

  static hypercasual::LevelDatabase* LevelDatabase();
  static const ::GameConfigurations* GameConfigurations();
  static ::EventSystem* EventSystem();
  static bool IsRelease() { return instance && instance->isRelease; }

  static int CurrentLevelId();
  static void SetCurrentLevelId(int id);
  static int ActualLevelId();
  static void SetActualLevelId(int id);
  static int CoinsCount();
  static void SetCoinsCount(int coins);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void LevelStart();
  static void StartLevel(int levelId, bool withLogo);
  static void StartGame();
  static void NextLevel(bool withTransition);
  static void CalculateNextLevel(bool withTransition);
  static void StartLevelWithTransition(int levelId);
  static void PreviousLevel();
  static void FirstLevel();
  static void CustomeLevelSet(int i);
  static void PrevLevelDev();
  static void FirstLevelDev();
  static void FinishLevel();
  static void SkipLevel();
  static void ReplayLevel();
  static void CollectCoins(int amount);
  static void SpendCoins(int amount);
  // Between a win's first credit and the next level's start nothing more is credited or advanced.
  static bool AdvancePending() { return advancePending_; }

  bool ExtraInterstitialCondition();
  void OnAdsModuleInited(const std::string& module);

 private:
  static bool BossMode();
  static hypercasual::AdsWrapper* Ads();
  static void LevelBegins();
  // Set by NextLevel and cleared when a level begins; in between, CollectCoins and NextLevel do
  // nothing.
  static inline bool advancePending_ = false;
  // Lets FinishLevel act once per level.
  static inline bool finished_ = false;
  // Handles from the adverts wrapper, needed to unregister in OnDisable.
  int moduleHandler_ = 0;
  int conditionHandler_ = 0;
};
