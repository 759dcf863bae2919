/*
 * Runs the menu as button handlers that switch scene objects on and off and leave their choices in
 * PlayerPrefs and static flags for later scenes. Awake and Start prepare the stored values; Update
 * then advances the world load that GameStart began and lets the loaded scene appear. GameStart
 * and Scene both ask RefuseStart first, so one start cannot overlap another. isEnvironmentSelected
 * decides whether the drive button starts the world and where the back button leads, while the
 * static isGarageOn outlives a scene change and reopens the garage.
 */
#include "game/menus/MainMenuManager.h"

#include <cmath>

#include "game/frame/AdmobAdsManager.h"
#include "game/frame/PlayerPrefKeys.h"
#include "game/world/GamePlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Device.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/media/AudioSource.h"
#include "platform/packages/dailyreward/DailyRewardInterface.h"
#include "platform/services/Analytics.h"
#include "platform/store/PlayerPrefs.h"

namespace {
// Statics outlive a scene, so their starting values are put back here; they must match the
// initialisers in the header.
const bool registered = StaticState::Register([] {
  MainMenuManager::instance.reset();
  MainMenuManager::isGarageOn = false;
  MainMenuManager::selectedMode = 0;
  MainMenuManager::isModeSelection = false;
});

const char* const kModeKey = "modeselected";
const char* const kWorldScene = "GamePlay";
// Seconds the loading bar takes to fill.
constexpr float kLoadingSeconds = 9;
constexpr int kShowroomCarPicks = 20;
}  // namespace

MainMenuManager::MainMenuManager() : SettingsOptions(Panel::Menu) {
  // Invoke, IsInvoking and StartCoroutine refer to these entries by text, so a renamed entry must
  // be changed at its callers too.
  Callable("ParticlesOn", [this] { ParticlesOn(); });
  Callable("showinstertial", [this] { showinstertial(); });
  Callable("LoadingScene", [this] { LoadingScene(); });
  CallableRoutine("PanelOpen", [this] { return PanelOpen(); });
}

// ---------------------------------------------------------------- start of the menu

int MainMenuManager::GraphicsTier(int m) {
  if (m < 3072) return 0;
  if (m > 3072 && m <= 4095) return 1;
  if (m > 4096 && m <= 7167) return 2;
  return 3;
}

void MainMenuManager::Awake() {
  if (!instance) instance = this;
  Time::SetFixedDeltaTime(0.02f);
  mediationHandler = Object::FindObjectOfType<AdmobAdsManager>();
  // A non-zero key means the defaults were written before, so a returning player keeps the saved
  // settings and gets no tutorial panel from here.
  if (PlayerPrefs::GetInt(PlayerPrefKeys::FirstTimePlayedKey) != 0) return;

  WriteFirstRunDefaults();
  int tutorial = PlayerPrefs::GetInt("Tutorial");
  if (tutorial == 0) Show(newUserPanel, true);
  if (tutorial == 1) Show(touchPadPanel, true);
  if (tutorial == 0) Invoke("ParticlesOn", 2);
}

void MainMenuManager::WriteFirstRunDefaults() {
  PlayerPrefs::SetInt("Graphics", GraphicsTier(SystemInfo::systemMemorySize()));
  if (!PlayerPrefs::HasKey(PlayerPrefKeys::PlayerName)) PlayerPrefs::SetString(PlayerPrefKeys::PlayerName, "Player");
  PlayerPrefs::SetInt("Nitro", 2);
  PlayerPrefs::SetFloat("CarDamageValue", 1.0f);
  PlayerPrefs::SetFloat("NosValue", 1.0f);
  PlayerPrefs::SetFloat("MusicVolume", 0.5f);
  PlayerPrefs::SetFloat("CarVolume", 0.35f);
  PlayerPrefs::SetFloat("UnlockTimer", 1200);
  PlayerPrefs::SetFloat("UnlockTimer_DrivingSchool", 600);
  PlayerPrefs::SetFloat("UnlockTimer_Rain", 600);
  PlayerPrefs::SetFloat("UnlockTimer_Snow", 900);
  PlayerPrefs::SetFloat("UnlockTimer_Night", 1200);
  PlayerPrefs::SetInt(PlayerPrefKeys::FirstTimePlayedKey, 1);
}

void MainMenuManager::Start() {
  // The daily reward shows itself from the second menu start on.
  if (PrefKey::Flag("DailyReward")) {
    Show(dailyreward, true);
  } else {
    Show(dailyreward, false);
    PlayerPrefs::SetInt("DailyReward", 1);
  }
  // The time scale is global, so a value left by a paused game would otherwise slow or stop the
  // menu's timers.
  Time::SetTimeScale(1);
  PlayerPrefs::SetString("SelectedChallange", "");
  // No arcade visit runs while the menu is up: a flag left by a game killed mid-visit
  // would make the menu's own mini-games behave as the hall's.
  PlayerPrefs::SetInt("isAcradeGame", 0);
  PlayerPrefs::SetInt("AcradeGameAds", 0);
  ApplyStoredSettings();
  ApplyStoredVolumes();
  // The world's car picks are granted anew on every visit.
  for (int i = 0; i < kShowroomCarPicks; ++i) PlayerPrefs::DeleteKey("ShowroomCar" + std::to_string(i));
  if (PrefKey::Flag(PrefKey::CarOwned(11))) Show(rateUsButton, false);
  if (isGarageOn) GoToGarage();
}

void MainMenuManager::ParticlesOn() { Show(newuserParticles, true); }

// ---------------------------------------------------------------- panels

void MainMenuManager::GoToGarage() {
  SetCameraBool("IsGarage", true);
  Show(mainPanel, false);
  Show(garagePanel, true);
  isGarageOn = true;
  SendEvent("CarSelection_Garage");
}

void MainMenuManager::OnClickCustomization() {
  SetCameraBool("IsGarage", true);
  Show(mainPanel, false);
  isGarageOn = true;
  Show(garagePanel, true);
}

void MainMenuManager::OnBackCustomization() {
  Show(customizationPanel, false);
  Show(isGarageOn ? garagePanel : mainPanel, true);
  PlayClickSound();
}

void MainMenuManager::OnBackToMain() {
  // Back goes one level at a time. After a weather choice the first press shows environmentPanel
  // and clears the flag, so the second press reaches mainPanel.
  if (isEnvironmentSelected) {
    OnBacktoEnvironment();
    isEnvironmentSelected = false;
    Debug::Log(" 2 ");
  } else {
    Show(mainPanel, true);
    Show(garagePanel, false);
    Debug::Log(" 1 ");
  }
  // Enabled before the Play call below, since a disabled animator would not run the state.
  if (MaincameraAnimator) MaincameraAnimator->SetEnabled(true);
  isGarageOn = false;
  SetCameraBool("IsGarage", false);
  SetCameraBool("CustomizationOn", false);
  if (MaincameraAnimator) MaincameraAnimator->Play("Cam1");
  PlayClickSound();
}

void MainMenuManager::OnBacktoEnvironment() {
  Show(environmentPanel, true);
  Show(garagePanel, false);
  isGarageOn = false;
}

// ---------------------------------------------------------------- modes and weather

void MainMenuManager::setmode(int x) {
  // Indexed by mode number, so the order matters: x = 2 sends ModeSelected_Parking. A number
  // outside 0 to 3 is still stored but sends no event.
  static const char* const kModeEvents[] = {"ModeSelected_Mission", "ModeSelected_OpenWorld", "ModeSelected_Parking",
                                            "ModeSelected_Racing"};
  PlayerPrefs::SetInt(kModeKey, x);
  Debug::Log("mODE " + std::to_string(x));
  Debug::Log("modeselected " + std::to_string(PlayerPrefs::GetInt(kModeKey)));
  if (x >= 0 && x < 4) SendEvent(kModeEvents[x]);
  if ((x == GamePlayManager::kModeMission || x == GamePlayManager::kModeRacing) && GamePlayManager::Instance) {
    GamePlayManager::challangeMode = true;
    Debug::Log("Challange Mode " + Format::Bool(GamePlayManager::challangeMode));
  }
  Debug::Log("mODE " + std::to_string(x));
  Debug::Log("modeselected Mainmeni" + std::to_string(PlayerPrefs::GetInt(kModeKey)));
  PlayClickSound();
}

void MainMenuManager::OnClickEnvironment(const std::string& weather) {
  // From here on OnClickDrive starts the world instead of opening the mode panel, and OnBackToMain
  // returns to the weather choice.
  isEnvironmentSelected = true;
  isGarageOn = true;
  PlayerPrefs::SetString("Environment", weather);
  SendEvent("EnvSelected_" + weather);
  SendEvent("ModeSelectionGarage_");
  PlayClickSound();
}

void MainMenuManager::OnClickModes(int mode) {
  selectedMode = mode;
  PlayClickSound();
}

// ---------------------------------------------------------------- starting a game

bool MainMenuManager::IsStarting() const {
  // The first test covers a world load from GameStart, the second the 3 s wait between Scene and
  // its load, when that start has no operation to ask.
  return (asyncOperation && !asyncOperation->isDone()) || IsInvoking("LoadingScene");
}

// A second start (a double tap, or the quick start racing the drive button) would start
// a second load over the first.
bool MainMenuManager::RefuseStart() const {
  if (!IsStarting()) return false;
  Debug::LogWarning("Start ignored: a scene is already loading");
  return true;
}

void MainMenuManager::OnClickDrive() {
  if (isEnvironmentSelected) {
    if (RefuseStart()) return;
    // Static, so it is cleared before leaving; otherwise the next menu start would open the
    // garage.
    isGarageOn = false;
    GameStart();
    SendEvent("GoToGamePlay_");
  } else {
    Show(garagePanel, false);
    Show(modeSelectionPanel, true);
  }
  PlayClickSound();
}

void MainMenuManager::EnterToCasino() {
  if (RefuseStart()) return;
  // ShowCasinoPanel opens the invitation only at 1, so 2 keeps it closed after this visit.
  PlayerPrefs::SetInt("EnteredToGame", 2);
  // Makes OnClickDrive take its start branch; the stored mode and weather are left as they were.
  isEnvironmentSelected = true;
  SendEvent("GoToCasinoFromMainMenu_");
  OnClickDrive();
}

void MainMenuManager::DirectStart() {
  // GameStart refuses too, but by then setmode and OnClickEnvironment would have overwritten the
  // choices of the start in progress.
  if (RefuseStart()) return;
  // Mode and weather are stored before GameStart, which reads the mode to decide about the
  // interstitial.
  setmode(1);
  OnClickEnvironment("Sunny");
  GameStart();
  SendEvent("GoToGamePlayDirectly_");
  PlayClickSound();
}

void MainMenuManager::GameStart() {
  if (RefuseStart()) return;
  // Update opens the world when this bar is full; without a bar the load would wait for ever, so
  // none is begun.
  if (!loadingBar) {
    Debug::LogError("MainMenuManager: no loading bar in the scene, the world cannot start");
    return;
  }
  loadingBar->SetFillAmount(0);
  Show(loadingPanel, true);
  isLoading = true;
  if (ads) {
    // Cleared whatever the mode, so only the first start of this menu object can schedule an
    // interstitial.
    ads = false;
    // Shown over the loading bar.
    if (PlayerPrefs::GetInt(kModeKey) == 1) Invoke("showinstertial", 5);
  }
  asyncOperation = SceneManager::LoadSceneAsync(kWorldScene);
  // The world loads in the background but is held back until Update sees the bar full, about 9 s
  // later however fast the load is.
  asyncOperation->SetAllowSceneActivation(false);
  PlayClickSound();
}

void MainMenuManager::Update() {
  if (isLoading && loadingBar && asyncOperation) {
    // The bar follows time, not load progress. After 4.5 s the fill is 0.5 and the text shows 0.5
    // * 90 = 45; a full bar reads 90.
    loadingBar->SetFillAmount(loadingBar->fillAmount() + Time::deltaTime() / kLoadingSeconds);
    float fill = loadingBar->fillAmount();
    if (loadingText) loadingText->text = Format::Padded(fill * 90, 2) + "%";
    if (fill >= 1) {
      isLoading = false;
      asyncOperation->SetAllowSceneActivation(true);
    }
  }
  ShowLoadingPicture();
}

// Four pictures appear in turn, at fill 0, 1/3, 2/3 and 1.
void MainMenuManager::ShowLoadingPicture() {
  if (!loadingBar) return;
  // At fill 0.5, floor(4.5) is 4 and 4 / 3 gives 1, the second picture; at fill 1 the index is 3.
  // Pictures are switched on and not off again here, and the size check skips an index with no
  // picture.
  size_t index = static_cast<size_t>(static_cast<int>(std::floor(loadingBar->fillAmount() * 9)) / 3);
  if (index < bgimages.size()) Show(bgimages[index], true);
}

void MainMenuManager::Scene(int s) {
  if (RefuseStart()) return;
  sceneNumber = s;
  Show(blackscreenLoading, true);
  Screen::SetOrientation(ScreenOrientation::Portrait);
  // IsStarting watches this pending call by the same name, so further starts are refused during
  // the 3 s.
  Invoke("LoadingScene", 3);
  if (s == 4) SendEvent("ModeSelected_Parkingjam");
  if (s == 3) SendEvent("ModeSelected_PickMeUp");
  PlayClickSound();
}

void MainMenuManager::LoadingScene() { SceneManager::LoadScene(sceneNumber); }

void MainMenuManager::showinstertial() {
  // GameStart schedules this 5 s into the 9 s bar, so the request comes before the world appears.
  if (mediationHandler) mediationHandler->ShowInterstitial();
}

void MainMenuManager::ShowAPPOpen() {}

// ---------------------------------------------------------------- invitations and notices

void MainMenuManager::ShowCasinoPanel() {
  if (PlayerPrefs::GetInt("EnteredToGame") == 1) StartCoroutine(OpenCasinoPanel());
}

Routine MainMenuManager::OpenCasinoPanel() {
  co_await WaitForSeconds{0.5f};
  Show(casinoPanel, true);
}

void MainMenuManager::OpenUpdatePanel() { StartCoroutine("PanelOpen"); }

Routine MainMenuManager::PanelOpen() {
  co_await WaitForSeconds{0.5f};
  if (PlayerPrefs::GetString("GameVersion", "") != Application::version()) {
    Show(updatePanel, true);
    // Stored and saved as soon as the notice is shown, so it appears once per version; the next
    // call finds equal strings and hides the panel.
    PlayerPrefs::SetString("GameVersion", Application::version());
    PlayerPrefs::Save();
  } else {
    Show(updatePanel, false);
  }
}

// Swaps the main camera for the unlock camera. EndUnlockCamera must follow, and it does not bring
// mainPanel back: EndAnimation opens the profile instead, and UnlockAni reopens the main panel
// itself.
void MainMenuManager::BeginUnlockCamera() {
  Show(mainPanel, false);
  Show(uperbar, false);
  Show(maincamera, false);
  Show(fadeInOutPanel, true);
  Show(unlockCamAnimation, true);
}

void MainMenuManager::EndUnlockCamera() {
  Show(fadeInOutPanel, true);
  Show(uperbar, true);
  Show(maincamera, true);
  Show(unlockCamAnimation, false);
}

void MainMenuManager::UnlockedAnimation() {
  BeginUnlockCamera();
  PlayClickSound();
  StartCoroutine(EndAnimation());
}

Routine MainMenuManager::EndAnimation() {
  co_await WaitForSeconds{6};
  EndUnlockCamera();
  Show(Profilepanel, true);
  SetCameraBool("BackView", true);
  SendEvent("MainMenuProfile_");
}

void MainMenuManager::RateUs() {
  Application::OpenURL(rateUsAddress);
  StartCoroutine(UnlockAni());
  SendEvent("MainMenuRateus_");
}

Routine MainMenuManager::UnlockAni() {
  BeginUnlockCamera();
  co_await WaitForSeconds{6};
  EndUnlockCamera();
  Show(mainPanel, true);
}

void MainMenuManager::CheckReward() {
  Show(dailyreward, true);
  DailyRewardInterface* window = DailyRewardInterface::Instance.get();
  if (window && window->canvas) {
    window->canvas->gameObject().SetActive(true);
    Show(window->rewardPanel, false);
    PlayClickSound();
  }
}

// ---------------------------------------------------------------- small buttons

void MainMenuManager::OnExit() {
  Debug::Log("Quit");
  Application::Quit();
}

void MainMenuManager::PlayClickSound() {
  if (clickSound) clickSound->Play();
}

void MainMenuManager::analyticsstart(const std::string& name, int number) { SendEvent(name + std::to_string(number)); }

void MainMenuManager::AnalyticsEvents(const std::string& name) { SendEvent(name); }

void MainMenuManager::SendEvent(const std::string& name) {
  // An event raised offline is dropped, not queued for later.
  if (Application::internetReachability() != NetworkReachability::NotReachable) Analytics::LogEvent(name);
}

void MainMenuManager::Show(const Ref<GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void MainMenuManager::SetCameraBool(const std::string& parameter, bool value) {
  if (MaincameraAnimator) MaincameraAnimator->SetBool(parameter, value);
}

// These two overrides give the base class the menu's own sources; either is null when its slot is
// empty.
AudioSource* MainMenuManager::MusicSource() const { return mainMenuMusic.get(); }
AudioSource* MainMenuManager::CarSoundSource() const { return carMusic.get(); }
