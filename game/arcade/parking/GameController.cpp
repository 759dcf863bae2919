/*
 * Carries the parking puzzle from menu to play to win and on to the next level, with progress held
 * in stored numbers and the stage held in static flags. LevelStart turns the stored choice into a
 * database index, StartLevel hands that level to LevelController, and StartGame brings the pieces
 * in. A win ends in FinishLevel; the win panel's callbacks then credit coins and call NextLevel,
 * which goes through an interstitial to CalculateNextLevel and StartLevelWithTransition.
 * LevelBegins reopens the guards that keep one win from being finished, credited or advanced
 * twice.
 */
#include "game/arcade/parking/GameController.h"

#include "game/arcade/parking/LevelController.h"
#include "game/arcade/parking/ParkingLogic.h"
#include "game/frame/AdmobAdsManager.h"
#include "platform/engine/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"

using hypercasual::Settings;

namespace {
// GameUIController.cpp writes these same keys as plain literals. Rename one in both places, or the
// menu stores a choice that the level start does not read.
const char* const kMode = "Mode_ParkJam";
const char* const kLevels = "Levels_ParkJam";
const char* const kBossLevels = "BossLevels_ParkJam";
const char* const kUnlockLevels = "Unlock_Levels_ParkJam";
const char* const kUnlockBossLevels = "Unlock_BossLevels_ParkJam";
// Boss button b plays every fifth level: id b x 5 - 1.
int BossLevelId(int boss) { return boss * 5 - 1; }
}  // namespace

// Null before Awake has set the instance or when the scene has no database; callers then count 0
// levels.
hypercasual::LevelDatabase* GameController::LevelDatabase() {
  return instance ? instance->levelDatabase.get() : nullptr;
}
// The leading :: reaches the global type, because inside the class the method of the same name
// hides it.
const ::GameConfigurations* GameController::GameConfigurations() {
  return instance ? instance->gameConfigurations.get() : nullptr;
}
::EventSystem* GameController::EventSystem() { return &EventSystem::current(); }

// The current id is the zero-based number behind the label and may run past the database; the
// actual id is meant as an index into it.
int GameController::CurrentLevelId() { return Settings::GetInt(CURRENT_LEVEL_ID_KEY); }
void GameController::SetCurrentLevelId(int id) { Settings::SetInt(CURRENT_LEVEL_ID_KEY, id); }
int GameController::ActualLevelId() { return Settings::GetInt(ACTUAL_LEVEL_ID_KEY); }
void GameController::SetActualLevelId(int id) { Settings::SetInt(ACTUAL_LEVEL_ID_KEY, id); }
int GameController::CoinsCount() { return Settings::GetInt(COINS_COUNT_ID); }
void GameController::SetCoinsCount(int coins) { Settings::SetInt(COINS_COUNT_ID, coins); }

bool GameController::BossMode() { return PlayerPrefs::GetInt(kMode) != 0; }
hypercasual::AdsWrapper* GameController::Ads() { return instance ? instance->ads.get() : nullptr; }

// Wires the touch handler and the win panel to the static flow. The flags are static and outlive a
// scene, so a pending advance left from an earlier visit would block NextLevel if it were not
// cleared here.
void GameController::Awake() {
  instance = this;
  // Stages belong to one visit of the scene: a reload starts at the menu.
  StartStage = false;
  WinStage = false;
  advancePending_ = false;
  finished_ = false;
  if (touch) {
    touch->startStage = [] { return StartStage; };
    touch->winStage = [] { return WinStage; };
    touch->onStartTap = [] { StartGame(); };
    // Coins go first: NextLevel sets advancePending_, and from then on CollectCoins ignores the
    // win.
    touch->onWinTap = [] {
      if (instance && instance->environment) CollectCoins(instance->environment->panelCoins());
      NextLevel(true);
    };
  }
  if (environment) {
    environment->onCollect = [](int coins) {
      CollectCoins(coins);
      NextLevel(true);
    };
    // A paid result neither credits nor advances here; it just resets the interstitial counter. An
    // unpaid one credits the panel's plain amount and moves on.
    environment->onMultiplierResult = [](bool paid) {
      if (paid) {
        TurnsAfterRewardVideo = 0;
        return;
      }
      if (instance && instance->environment) CollectCoins(instance->environment->panelCoins());
      // Counted before NextLevel asks for an interstitial, so a check made during that request
      // sees the new value.
      TurnsAfterRewardVideo += 1;
      NextLevel(true);
    };
  }
}

// Both callbacks capture this, so their handles are kept for OnDisable to unregister them.
void GameController::OnEnable() {
  if (!ads) return;
  moduleHandler_ = ads->AddModuleStarted([this](const std::string& module) { OnAdsModuleInited(module); });
  conditionHandler_ = ads->AddInterstitialCondition([this] { return ExtraInterstitialCondition(); });
}

void GameController::OnDisable() {
  if (!ads) return;
  ads->RemoveModuleStarted(moduleHandler_);
  ads->RemoveInterstitialCondition(conditionHandler_);
}

// Called once a database entry has been found, so a start with an unknown id leaves the guards as
// they were.
void GameController::LevelBegins() {
  advancePending_ = false;
  finished_ = false;
}

// Entry from the menu. The mode and the chosen number must already be stored, since this reads
// them from PlayerPrefs and takes no argument.
void GameController::LevelStart() {
  TurnsAfterRewardVideo = 5;
  // The pools are built from the database before pieces are asked for.
  LevelController::Init();
  hypercasual::LevelDatabase* db = LevelDatabase();
  const int count = db ? db->count() : 0;
  int id = 0;
  if (BossMode()) {
    // Boss 1 gives id 4, boss 2 gives id 9.
    id = BossLevelId(PlayerPrefs::GetInt(kBossLevels));
  } else {
    // The stored level counts from 1 and the database from 0, so stored level 7 plays id 6.
    id = PlayerPrefs::GetInt(kLevels) - 1;
    Debug::Log("ActualLevelId__" + std::to_string(id));
    Debug::Log("Levels_ParkJam__" + std::to_string(PlayerPrefs::GetInt(kLevels)));
  }
  // A stored level past the database (finished beyond its end, then started again from
  // the menu) plays a random one, as the next-level step does.
  if (id < 0 || id >= count) {
    id = parking::RandomOtherLevel(count, id);
    if (id < 0) {
      Debug::LogError("GameController: the level database is empty, no level starts");
      return;
    }
  }
  // Both ids take the level really played, so after a random pick the label shows that level's own
  // number.
  SetActualLevelId(id);
  SetCurrentLevelId(id);
  StartLevel(ActualLevelId(), true);
  Debug::Log("ActualLevelId" + std::to_string(ActualLevelId()));
  StartStage = true;
  WinStage = false;
  hypercasual::AdsWrapper* ads = Ads();
  if (ads && ads->isInitialised()) {
    ads->RequestRewardedVideo();
    ads->RequestInterstitial();
    ads->ShowBanner();
    if (PlayerPrefs::GetInt("isAcradeGame") == 1) {
      if (AdmobAdsManager* manager = AdmobAdsManager::Instance.get()) {
        // The flag is shared with GameUIController::OnEnable: whichever runs first shows the
        // interstitial, and the other skips it until ExitGame clears the flag.
        if (PlayerPrefs::GetInt("AcradeGameAds") == 0) {
          manager->ShowInterstitial();
          PlayerPrefs::SetInt("AcradeGameAds", 1);
        }
        manager->ShowSmallBanner(AdPosition::Top);
      }
    }
  }
  // InitLevelWithLogo spawns nothing; the cars and obstacles come in through this call, which also
  // ends the start stage set above.
  StartGame();
}

// An id with no level changes nothing. The null check has to stay ahead of the direct indexing
// into db->levels.
void GameController::StartLevel(int levelId, bool withLogo) {
  hypercasual::LevelDatabase* db = LevelDatabase();
  hypercasual::PuzzleLevel* raw = db ? db->level(levelId) : nullptr;
  if (!raw) return;
  // An entry that is not a parking Level becomes null here; LevelController logs and refuses it,
  // and the camera step is skipped.
  auto level = std::dynamic_pointer_cast<const Level>(db->levels[static_cast<size_t>(levelId)]);
  LevelBegins();
  if (withLogo)
    LevelController::InitLevelWithLogo(level);
  else
    LevelController::InitLevel(level);
  if (instance && instance->cameraRig && level) instance->cameraRig->InitForLevel(level->Size());
  // The label follows the running number, not levelId, because the two part once the database is
  // used up.
  if (instance && instance->ui) instance->ui->SetLevelText(CurrentLevelId());
}

void GameController::StartGame() {
  StartStage = false;
  LevelController::LoadObstaclesAndCars();
  if (!instance) return;
  if (instance->ui) instance->ui->SetSkipButtonVisible(true);
  if (instance->cameraRig) instance->cameraRig->ToPlayPosition();
}

void GameController::NextLevel(bool withTransition) {
  // The win tap, the collect button and the multiplier result can all ask to advance for the same
  // win; the first one counts until LevelBegins clears the flag.
  if (advancePending_) return;
  advancePending_ = true;
  hypercasual::AdsWrapper* ads = Ads();
  if (!ads) {
    CalculateNextLevel(withTransition);
    return;
  }
  // The next level is worked out in the callback, so it waits until the advert request has been
  // answered, shown or not.
  ads->ShowInterstitial([self = instance, withTransition](bool shown) {
    if (!self) return;  // the scene was left while the advert was up
    if (!shown && self->ads) self->ads->RequestInterstitial();
    CalculateNextLevel(withTransition);
  });
  if (ads->isInitialised()) {
    ads->RequestRewardedVideo();
    ads->RequestInterstitial();
  }
}

// Moves the stored progress on, then picks a level that exists. Finishing id 6 with stored level 7
// makes current 7; as 7 >= 7 the stored level becomes 8 and id 7 is played.
void GameController::CalculateNextLevel(bool withTransition) {
  const int current = CurrentLevelId() + 1;
  SetCurrentLevelId(current);
  const bool boss = BossMode();
  if (boss) {
    // Kept as the game has always played it: the same boss level again, the label and the
    // boss unlocks counting on.
    if (current >= PlayerPrefs::GetInt(kUnlockBossLevels)) {
      Debug::Log("BossLevels_ParkJam" + std::to_string(PlayerPrefs::GetInt(kBossLevels)));
      PlayerPrefs::SetInt(kUnlockBossLevels, PlayerPrefs::GetInt(kUnlockBossLevels) + 1);
    }
  } else if (current >= PlayerPrefs::GetInt(kLevels)) {
    PlayerPrefs::SetInt(kLevels, PlayerPrefs::GetInt(kLevels) + 1);
    // Replaying an early level must not lower the unlocks: picking level 3 with 10 unlocked moves
    // the stored level to 4 and leaves 10.
    if (PlayerPrefs::GetInt(kUnlockLevels) < PlayerPrefs::GetInt(kLevels))
      PlayerPrefs::SetInt(kUnlockLevels, PlayerPrefs::GetInt(kLevels));
    Debug::Log("Levels_ParkJam" + std::to_string(PlayerPrefs::GetInt(kLevels)));
    Debug::Log("Unlock_Levels_ParkJam" + std::to_string(PlayerPrefs::GetInt(kUnlockLevels)));
  }
  hypercasual::LevelDatabase* db = LevelDatabase();
  const int count = db ? db->count() : 0;
  if (current < count)
    SetActualLevelId(current);
  else if (const int other = parking::RandomOtherLevel(count, ActualLevelId()); other >= 0)
    SetActualLevelId(other);
  if (instance && instance->touch) instance->touch->replayAllowed = false;
  int id = boss ? BossLevelId(PlayerPrefs::GetInt(kBossLevels)) : PlayerPrefs::GetInt(kLevels) - 1;
  // Past the end the random actual id takes over. With 20 levels, finishing id 19 stores level 21,
  // so id 20 is out of range and the index drawn above is used.
  if (id < 0 || id >= count) id = ActualLevelId();
  if (id < 0 || id >= count) {
    Debug::LogError("GameController: the level database is empty, no level starts");
    return;
  }
  if (withTransition)
    StartLevelWithTransition(id);
  else
    StartLevel(id, StartStage);
}

void GameController::StartLevelWithTransition(int levelId) {
  hypercasual::LevelDatabase* db = LevelDatabase();
  if (!db || !db->level(levelId)) return;
  LevelBegins();
  LevelController::InitLevelWithTransition(
      std::dynamic_pointer_cast<const Level>(db->levels[static_cast<size_t>(levelId)]));
  if (instance && instance->ui) instance->ui->SetLevelText(CurrentLevelId());
  // While this is true the touch handler reports a win and the developer level buttons do nothing,
  // so it falls once the new level is set up.
  WinStage = false;
}

// At id 0 it restarts the first level. Otherwise the label number is pulled back to the actual id,
// which drops any count beyond the database.
void GameController::PreviousLevel() {
  if (ActualLevelId() > 0) {
    SetActualLevelId(ActualLevelId() - 1);
    SetCurrentLevelId(ActualLevelId());
  }
  StartLevel(ActualLevelId(), StartStage);
}

void GameController::FirstLevel() { CustomeLevelSet(0); }

void GameController::CustomeLevelSet(int i) {
  SetActualLevelId(i);
  SetCurrentLevelId(i);
  StartLevel(i, StartStage);
}

void GameController::PrevLevelDev() {
  LevelController::DestroyLevel();
  PreviousLevel();
}

void GameController::FirstLevelDev() {
  LevelController::DestroyLevel();
  FirstLevel();
}

// Marks the win and vibrates; the reward and the win panel belong to LevelController::FinishLevel.
// Each has its own guard, so callers may run the pair in either order.
void GameController::FinishLevel() {
  if (finished_) return;
  finished_ = true;
  Debug::Log("FINISH");
  WinStage = true;
  hypercasual::AudioService::PlayVibration(hypercasual::AudioService::Vibration::LevelFinish);
}

// The reward equals that of a played level, since it is worked out from the level's data and not
// from the cars driven off.
void GameController::SkipLevel() {
  if (LevelController::instance && LevelController::instance->spawner)
    LevelController::instance->StartCoroutine(LevelController::instance->spawner->HideMovablesWithBounce());
  LevelController::FinishLevel();
  FinishLevel();
}

// A second tap during a replay is dropped, so two replay routines do not move the same cars.
void GameController::ReplayLevel() {
  if (!LevelController::isReplaying) LevelController::ReplayLevel();
}

void GameController::CollectCoins(int amount) {
  if (advancePending_) return;  // this win was credited already
  SetCoinsCount(CoinsCount() + amount);
}

void GameController::SpendCoins(int amount) { SetCoinsCount(CoinsCount() - amount); }

// After a rewarded video the counter is 0 and each unpaid multiplier result adds 1, so the fifth
// brings it to 5 and interstitials are allowed again.
bool GameController::ExtraInterstitialCondition() {
  Debug::Log("TurnsAfterRewardVideo " + std::to_string(TurnsAfterRewardVideo));
  if (TurnsAfterRewardVideo > 4) return true;
  Debug::Log("[AdsManager]: Custom condition - TurnsAfterRewardVideo <= 4");
  return false;
}

void GameController::OnAdsModuleInited(const std::string& /*module*/) {
  if (!ads) return;
  ads->RequestRewardedVideo();
  ads->RequestInterstitial();
  ads->ShowBanner();
}
