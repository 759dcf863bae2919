#pragma once
// The main menu: writes the first-run defaults, switches the menu's panels, stores the
// player's mode and weather for the open world, and starts the world behind a 9 s
// loading bar, or an arcade game straight from the menu. Its settings are the shared
// options of both settings panels.
#include <memory>
#include <string>
#include <vector>

#include "game/menus/SettingsOptions.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Object.h"

class AdmobAdsManager;
class Animator;
class AudioSource;
class GameObject;

class MainMenuManager : public SettingsOptions {
 public:
  static inline Ref<MainMenuManager> instance;
  // The showroom is (or is to be) open; the menu opens the garage when it starts.
  static inline bool isGarageOn = false;
  // Mode number of the generic level grid.
  static inline int selectedMode = 0;
  // Set by the mini-games' way back to the menu; the menu does not read it.
  static inline bool isModeSelection = false;

  MainMenuManager();

  Ref<AdmobAdsManager> mediationHandler;

  Ref<GameObject> mainPanel, Profilepanel, modeSelectionPanel, garagePanel, customizationPanel, environmentPanel,
      loadingPanel, blackscreenLoading, newUserPanel, uperbar, fadeInOutPanel, touchPadPanel, casinoPanel,
      newuserParticles, dailyreward, rateUsButton, updatePanel;

  Ref<GameObject> maincamera, unlockCamAnimation;
  Ref<Animator> MaincameraAnimator;

  Ref<Image> loadingBar;
  Ref<Text> loadingText;
  std::vector<Ref<GameObject>> bgimages;
  bool isLoading = false;
  std::shared_ptr<AsyncOperation> asyncOperation;

  Ref<AudioSource> carMusic, mainMenuMusic, clickSound;

  // Scene data: the store page the rate-us button opens.
  std::string rateUsAddress;

  bool ads = true;
  bool isEnvironmentSelected = false;
  int sceneNumber = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Device memory (MB) to the first-run "Graphics" value.
  static int GraphicsTier(int memoryMB);

  // Panels.
  void GoToGarage();
  void OnClickCustomization();
  void OnBackCustomization();
  void OnBackToMain();
  void OnBacktoEnvironment();

  // Mode, weather and the start of a game.
  void setmode(int x);
  void OnClickEnvironment(const std::string& weather);
  void OnClickModes(int mode);
  void OnClickDrive();
  void EnterToCasino();
  void DirectStart();
  void GameStart();
  void Scene(int s);
  // A world load or an arcade start is under way; any further start is ignored.
  bool IsStarting() const;

  // Invitations, notices and small buttons.
  void ShowCasinoPanel();
  void OpenUpdatePanel();
  void UnlockedAnimation();
  void RateUs();
  void CheckReward();
  void OnExit();
  void PlayClickSound();
  void showinstertial();
  void ShowAPPOpen();
  void analyticsstart(const std::string& name, int number);
  void AnalyticsEvents(const std::string& name);
  // Analytics events go out only while the internet is reachable.
  static void SendEvent(const std::string& name);

  Routine OpenCasinoPanel();
  Routine PanelOpen();
  Routine EndAnimation();
  Routine UnlockAni();

  // ---- the showroom (MainMenuManagerShowroom.cpp)
  // The showroom goes back to the stored car.
  void CheckSelectedCarUnlocked();

  // Called by name.
  void ParticlesOn();
  void LoadingScene();

 private:
  // ---- the showroom's part of the menu's steps (MainMenuManagerShowroom.cpp)
  void ShowroomOnCustomization();
  void ShowroomOnBackToMain(bool toMainPanel);
  // Every world load: the world's car takes the stored car's parts and palette.
  void ShowroomBeforeWorld();
  void HideShowroomCustomiseButton();

  void WriteFirstRunDefaults();
  void ShowLoadingPicture();
  bool RefuseStart() const;
  static void Show(const Ref<GameObject>& object, bool on);
  void SetCameraBool(const std::string& parameter, bool value);
  void BeginUnlockCamera();
  void EndUnlockCamera();

 protected:
  AudioSource* MusicSource() const override;
  AudioSource* CarSoundSource() const override;
};
