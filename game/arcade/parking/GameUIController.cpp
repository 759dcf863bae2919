/*
 * Turns button presses on the parking canvas into stored choices, panel switches and calls to
 * GameController. A level or boss button stores its number and then calls LevelStart, which reads
 * it back, so that order matters. Pausing works through the global time scale, and the handlers
 * that return to play or reload the puzzle set it back to 1. In arcade mode, marked by a stored
 * flag, the canvas also shows adverts and an exit button.
 */
#include "game/arcade/parking/GameUIController.h"

#include <algorithm>
#include <string>

#include "game/arcade/parking/GameController.h"
#include "game/arcade/parking/LevelController.h"
#include "game/frame/AdmobAdsManager.h"
#include "game/menus/MainMenuManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/packages/hypercasual/AdsWrapper.h"
#include "platform/packages/tweening/Tween.h"
#include "platform/store/PlayerPrefs.h"

namespace {
void Set(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void GameUIController::Click() { hypercasual::AudioService::PlaySound(hypercasual::AudioService::Sound::ButtonClick); }

// The callbacks let the template's UIController drive this canvas's label and buttons without
// knowing its class.
void GameUIController::Awake() {
  CanvasBase::Awake();
  if (templateUi) {
    templateUi->levelText = [this](int level) { SetLevelText(level); };
    templateUi->replayButton = [this](bool shown) { SetReplayButtonVisibility(shown); };
    templateUi->skipButton = [this](bool shown) { SetSkipButtonVisibility(shown); };
  }
  if (safeAreaPanel) safeAreaPanel->SetAnchoredPosition({0, -(templateUi ? templateUi->safeAreaTopOffset : 0.0f)});
}

void GameUIController::OnEnable() {
  instance = this;
  // Runs ahead of the arcade check, so the unlock marks are refreshed in either mode.
  LevelUnlock();
  if (PlayerPrefs::GetInt("isAcradeGame") != 1) return;
  if (AdmobAdsManager* manager = AdmobAdsManager::Instance.get()) {
    if (PlayerPrefs::GetInt("AcradeGameAds") == 0) {
      manager->ShowInterstitial();
      PlayerPrefs::SetInt("AcradeGameAds", 1);
    }
    manager->ShowSmallBanner(AdPosition::Top);
  }
  Set(exitBtn, true);
  for (auto& b : uiBtn) Set(b, false);
  // GetChild(1) needs at least two children, hence the count test.
  if (completePanel && completePanel->transform().childCount() > 1)
    completePanel->transform().GetChild(1)->gameObject().SetActive(false);
}

// Opens the first buttons of a grid and locks none again. The unlock count can outgrow the grid,
// so it is capped: 12 unlocked with 10 buttons opens 10.
void GameUIController::Unlock(const std::vector<Ref<GameObject>>& buttons, int unlocked) {
  const int n = std::min(unlocked, static_cast<int>(buttons.size()));
  for (int i = 0; i < n; ++i) {
    GameObject* b = buttons[static_cast<size_t>(i)].get();
    if (!b) continue;
    if (auto* button = b->GetComponent<Button>()) button->interactable = true;
    for (int c = 0; c < 3 && c < b->transform().childCount(); ++c) b->transform().GetChild(c)->gameObject().SetActive(true);
  }
}

// The first run has no unlock keys, so level 1 and boss 1 are stored as chosen and unlocked before
// the grids are marked.
void GameUIController::LevelUnlock() {
  ModeSelect(PlayerPrefs::GetInt("Mode_ParkJam"));
  if (!PlayerPrefs::HasKey("Unlock_Levels_ParkJam")) {
    PlayerPrefs::SetInt("Levels_ParkJam", 1);
    PlayerPrefs::SetInt("Unlock_Levels_ParkJam", 1);
  }
  if (!PlayerPrefs::HasKey("Unlock_BossLevels_ParkJam")) {
    PlayerPrefs::SetInt("BossLevels_ParkJam", 1);
    PlayerPrefs::SetInt("Unlock_BossLevels_ParkJam", 1);
  }
  Unlock(LevelsBtn, PlayerPrefs::GetInt("Unlock_Levels_ParkJam"));
  Unlock(BossLevelsBtn, PlayerPrefs::GetInt("Unlock_BossLevels_ParkJam"));
}

// Takes the zero-based id. Boss ids 4 and 9 read as boss 1 and 2 (4 / 5 + 1 and 9 / 5 + 1); in
// normal mode id 0 reads as level 1.
void GameUIController::SetLevelText(int level) {
  if (!levelText) return;
  if (PlayerPrefs::GetInt("Mode_ParkJam") != 0)
    levelText->text = "BOSS LEVEL " + std::to_string(level / 5 + 1);
  else
    levelText->text = "LEVEL " + std::to_string(level + 1);
}

void GameUIController::Slide(Button* button, Vector2 to) {
  if (!button) return;
  if (auto* rect = button->GetComponent<RectTransform>()) Tweening::AnchorPos(*rect, to, 0.5f).SetEase(Ease::OutQuad);
}

// The button is moved, not deactivated: hiding slides it 200 units to the right, while the skip
// button goes 200 to the left.
void GameUIController::SetReplayButtonVisibility(bool isShown) {
  Slide(replayButton.get(), isShown ? Vector2(0, 470) : Vector2(200, 470));
}

void GameUIController::SetSkipButtonVisibility(bool isShown) {
  Slide(skipButton.get(), isShown ? Vector2(0, 470) : Vector2(-200, 470));
}

void GameUIController::SetCoinsAmount(int coinsAmount) {
  if (coinsAmountText) coinsAmountText->text = std::to_string(coinsAmount);
}

// The stored mode decides whether LevelStart reads the level or the boss key, so it must be set
// before a level is picked.
void GameUIController::ModeSelect(int i) {
  Click();
  PlayerPrefs::SetInt("Mode_ParkJam", i);
  Set(BossLevelsBtn_Parent, i != 0);
  Set(LevelsBtn_Parent, i == 0);
}

void GameUIController::LevelSelect(int level) {
  Click();
  Set(LevelSelection, false);
  Set(GamePlay, true);
  PlayerPrefs::SetInt("Levels_ParkJam", level);
  // A pause leaves the time scale near zero, and the bounce-in and touch delay run on scaled time.
  Time::SetTimeScale(1);
  GameController::LevelStart();
}

// The number counts from 1; boss 2 ends up as database id 9.
void GameUIController::BossSelect(int level) {
  Click();
  Set(LevelSelection, false);
  Set(GamePlay, true);
  PlayerPrefs::SetInt("BossLevels_ParkJam", level);
  Time::SetTimeScale(1);
  GameController::LevelStart();
}

void GameUIController::PlayBtn() { GameController::LevelStart(); }

void GameUIController::Pausebtn() {
  Click();
  Set(Pause, true);
  Set(GamePlay, false);
  // At 0.00001 a one-second scaled delay would take 100000 real seconds, so play all but stands
  // still.
  Time::SetTimeScale(kPausedTimeScale);
}

void GameUIController::Resume() {
  Click();
  Set(Pause, false);
  Set(GamePlay, true);
  Time::SetTimeScale(1);
}

void GameUIController::ReplayButton() {
  Click();
  GameController::ReplayLevel();
  SetReplayButtonVisibility(false);
  Time::SetTimeScale(1);
  Set(GamePlay, true);
}

void GameUIController::SkipButton() {
  Click();
  hypercasual::AdsWrapper* ads = hypercasual::AdsWrapper::instance.get();
  // One video at a time: a second tap while it is up asks for nothing.
  if (!ads || ads->rewardedPending()) return;
  ads->ShowRewardedVideo([](bool watched) {
    // The answer comes later: the level is skipped if the video was watched to its reward and the
    // scene's controller still exists.
    if (!watched || !GameController::instance) return;
    GameController::TurnsAfterRewardVideo = 0;
    GameController::SkipLevel();
  });
}

void GameUIController::Home() {
  Click();
  LevelController::DestroyLevel();
  // The time scale is global and survives a scene load, so leaving from pause must restore it.
  Time::SetTimeScale(1);
  SceneManager::LoadScene("ParkingJamGame");
}

void GameUIController::ExitBtn() {
  Click();
  Set(Exit, true);
  Set(MainMenu, false);
}

void GameUIController::Exit_Yes() {
  Click();
  Application::Quit();
}

void GameUIController::Exit_No() {
  Click();
  Set(Exit, false);
  Set(MainMenu, true);
}

// Clearing both flags ends arcade mode and lets the next arcade visit show its interstitial again.
void GameUIController::ExitGame() {
  PlayerPrefs::SetInt("isAcradeGame", 0);
  PlayerPrefs::SetInt("AcradeGameAds", 0);
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  // Loaded by build index, so reordering the scenes changes where this leads.
  SceneManager::LoadScene(2);
}

void GameUIController::Modes() {
  if (AdmobAdsManager* manager = AdmobAdsManager::Instance.get()) manager->HideAdaptiveBanner();
  // A static set before the load, so the menu scene can read it when it starts.
  MainMenuManager::isModeSelection = true;
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  SceneManager::LoadScene("MainMenu");
}

void GameUIController::FirstLevelButton() {
  if (!GameController::WinStage) GameController::FirstLevelDev();
}

void GameUIController::PreviousLevel() {
  if (!GameController::WinStage) GameController::PrevLevelDev();
}

// Ignored while a win is showing, because the win panel has its own way forward. Without the
// transition nothing else here ends the win particles, so they are switched off by hand.
void GameUIController::NextLevelButton() {
  if (GameController::WinStage) return;
  LevelController::DestroyLevel();
  GameController::NextLevel(false);
  if (cameraRig) cameraRig->WinParticleOff();
}

void GameUIController::HideButton() { Set(devPanel, false); }
