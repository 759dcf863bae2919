#pragma once
// The open world's hub: the scene's registry (set by the scene, read and written by the
// world's components through Instance), the statics other scenes read, the start-up
// sequence (global physics and time values, the chosen car loaded in the background and
// placed, the stored settings, the memory tiers, the chosen mode), and the driving-button
// layout, music and engine volume, pause and the way home.
#include <string>
#include <vector>

#include "platform/engine/AssetReference.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "game/world/LevelHandler.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Material.h"
#include "platform/ui/Ui.h"

class AdmobAdsManager;
class AudioSource;
class Camera;
class CarCamera;
class CarController;
class CasinoEntrance;
class CoinsSpawnAnimation;
class GameObject;
class Light;
class SettingsManager;

class GamePlayManager : public Behaviour {
 public:
  // Chosen modes ("modeselected").
  static constexpr int kModeMission = 0;
  static constexpr int kModeFreeRide = 1;
  static constexpr int kModeDrivingSchool = 2;
  static constexpr int kModeRacing = 3;

  // Set when the hub wakes, only if empty; a destroyed hub reads as empty.
  static inline Ref<GamePlayManager> Instance;
  static inline bool isAcradeGame = false;
  static inline bool isInCasnio = false;
  static inline bool showMission = true;
  static inline bool isCarOn = false;
  static inline bool challangeMode = false;
  static inline bool LevelseMode = false;
  // 1 once a world start has placed the car at the villa.
  static inline int isShowroomStart = 0;

  GamePlayManager();

  // ---- linked components
  Ref<SettingsManager> setting_manager;
  Ref<AdmobAdsManager> mediationHandler;

  // ---- player car (markers are objects whose transform is the pose)
  Ref<GameObject> playerVehicle;
  int selectedCarIndex = 0;
  std::vector<AssetReference> playerCarsReferences;
  Ref<GameObject> respawnPosition;
  std::vector<Ref<GameObject>> spawnPosition;
  Ref<GameObject> waterPosition;
  Vector3 tempPos;
  Quaternion tempRotation;
  Ref<GameObject> villaCarPosition;
  Ref<GameObject> villaPlayerPosition;

  // ---- on-foot player and cameras
  Ref<GameObject> tpsPlayer;
  Ref<GameObject> tpsCam;
  Ref<CarCamera> carCamera;
  Ref<Camera> maincam;
  Ref<GameObject> carCanvas;
  Ref<GameObject> uiCanvas;

  // ---- levels
  Ref<GameObject> racingObject;
  Ref<GameObject> allCheckPoints_Parent;
  Ref<GameObject> checkPointPrefeb;
  Ref<GameObject> checkPointParticles;
  Ref<GameObject> level;
  std::string challangeName;
  int count = 0;
  float targetScore = 0;
  float Car_Set_Speed = 0;

  // ---- police and traffic
  std::vector<Ref<GameObject>> policeCars;
  Ref<GameObject> trafficSpawner;
  Ref<GameObject> trafficManager;
  Ref<GameObject> trafficCarsContainer;

  // ---- panels
  Ref<GameObject> pausePanel;
  Ref<GameObject> challangePanel;
  Ref<GameObject> capturePanel;
  Ref<GameObject> challangeNotificationPanel;
  Ref<GameObject> weaponAlertPanel;
  Ref<GameObject> loadingAssetsPanel;
  Ref<GameObject> Loading;

  // ---- HUD
  Ref<GameObject> carRepairIcon;
  Ref<GameObject> hitAnimatedText;
  Ref<GameObject> Ad_Sec;
  Ref<GameObject> Minimap;
  std::vector<Ref<GameObject>> uI;
  Ref<Text> unlockCarText;
  Ref<Text> completeMissionText;
  Ref<Text> descriptionText;
  std::vector<Ref<Text>> levelTitleText;
  std::vector<Ref<Image>> levelImage;
  Ref<Text> checkpointCollect;
  Ref<Text> pointsDisplay;
  Ref<Text> rewardAmount;
  Ref<Image> carDamageBar;
  std::string parkourSprite, checkpointSprite, destructionsprite, policechasesprite, racingSprite;

  // ---- HUD buttons
  Ref<GameObject> leavechallangebtn;

  // ---- driving buttons and their left- and right-layout markers
  Ref<GameObject> gasButton, brakeButton, handbrakeButton, leftButton, rightButton, steeringWheel, Nos_Button,
      nosButton;
  Ref<GameObject> gasLeftPosition, brakeLeftPosition, handbrakeLeftPosition, leftBtnPositionLeft, rightBtnPositionLeft,
      steeringPositionLeft, Nos_PositionLeft;
  Ref<GameObject> gasRightPosition, brakeRightPosition, handbrakeRightPosition, leftBtnPositionRight,
      rightBtnPositionRight, steeringPositionRight, Nos_PositionRight;
  Ref<Text> speedUnitDisplay;

  // ---- sound
  Ref<Slider> musicSlider;
  Ref<Slider> carvolumeSlider;
  Ref<Text> musicValue;
  Ref<Text> carVolumeValue;
  Ref<AudioSource> music;
  Ref<AudioSource> CheckPoint_Sound;

  // ---- weather effects the car switches off in tunnels
  std::vector<Ref<GameObject>> rainParticeles;
  std::vector<Ref<GameObject>> snowParticeles;

  // ---- damage
  bool isdestroySpawn = false;

  // ---- knock-down versions of the street props, placed where a prop is hit
  Ref<GameObject> pollObject, dustbin, speedBoard, stopSign, signBoard, leftRightBoard, signalLight, fireHydrant;

  // ---- run-time state
  bool isPaused = false;

  // ---- test options
  bool istest = false;
  bool testlevels = false;
  int testmode = 0;
  int testlevel = 0;

  // ================================================================ weather, damage, police
  // ---- weather
  Material* sunnySky = nullptr;
  Material* nightSky = nullptr;
  Material* rainySky = nullptr;
  Material* snowSky = nullptr;
  // The car body tint the weather sets; no showroom car uses it.
  Material* carMaterial = nullptr;
  Ref<Light> directionalLight;
  Ref<GameObject> refelection;
  Texture cubMapRefelection;
  std::vector<Ref<GameObject>> thunderLighting;
  // The city's shared materials; the weather tints and retextures them by index.
  std::vector<Material*> envMaterials;
  std::vector<Texture> sunnyTextures, snowTextures, nightTextures;

  // ---- damage, destroyed car and revive
  Ref<Text> displayDamageText;
  Prefab destroyedCarObj;
  Ref<GameObject> destroyCar;
  Ref<GameObject> wastedPanel1;
  Ref<GameObject> revivePanel;
  Ref<GameObject> racingWastedPanel;
  Ref<GameObject> racingRevivePanel;

  // ---- police
  // (the parked police, the chaser template, the light, the timer and the exit button are
  // with the levels below)
  Ref<GameObject> escapedPanel;

  // Weather: applies the stored "Environment"; stores the next one; the cycle.
  void Environment();
  void SwitchWeather();
  static std::string GetNextEnvironment(const std::string& weather);
  Routine ThunderStart();

  // Damage: the bar lowered by what the car took since the last check, and its effects.
  void CheckCarDamage();
  void SpawnDestroyedCar();
  void OnCloseRevivePanel();
  void WatchVideoToFillHealth();
  void WatchVideoToRevived();
  void WatchVideoToSkipLevel();
  void HealthFilled();
  void RevivedPurchased(bool isPurchased);
  void RevivedSuccessfully();
  // The revive panel's coin button: revives only when the wallet holds the price.
  void OnClickReviveWithCoins();
  void OnClickRepairCar();
  void OnClickResetCar();
  Routine DestroyedCarSequence();
  Routine ShowRevivePanelAgain();
  Routine ReleaseCarAfterReset();

 private:
  // Runs the damage check when the car's damage has risen since the last one.
  void WatchCarDamage();
  bool RacingChallenge() const;
  Camera* ActiveCamera() const;
  CoroutineHandle thunder_;
  Ref<CarController> damageCheckedCar_;
  float damageChecked_ = 0;

 public:
  // ================================================================ (end of weather, damage, police)

  // ================================================================ driving and walking
  // (GamePlayManagerSwitch.cpp)
  // The world's side of boarding and leaving, after the riding module set `isCarOn`.
  void QXT_Switch();
  // (GamePlayManagerWalking.cpp)
  // The whole driving or walking set-up for the current `isCarOn`, as a level starts.
  void TPS_Controller();
  // The older switch: toggles `isCarOn` and applies it without the rider.
  void SwitchControlls();
  void EnterIntoCar();
  // Sends the character walking to the car's door, where its rider boards.
  void EnterCar();
  // The leave button: presses the rider's exit input, at a standstill or from 20 km/h.
  void GetInOut();
  Routine EnterExit();
  // Releases and destroys the player's car; the character riding along is set down first.
  void UnloadCar();
  // Loads car `index` of the car list in the background and makes it the player's car at
  // `spwnPos`/`spwnRot`; `position` (the car it replaces) is only named in the log.
  // False (logged) when the load could not start.
  bool SpawnVehicle(int index, Transform* position);
  // The current car swapped for car `index` at its pose: destroyed at once, the new one
  // comes when its load completes. False (logged, nothing changed) without a current car
  // or with an index outside the car list.
  bool ReplacePlayerVehicle(int index);
  Vector3 spwnPos;
  Quaternion spwnRot;

 private:
  // Puts driving back when the rider stayed seated after the leave button.
  Routine UndoRefusedExit();
  void FollowOnMap(GameObject* target);
  void OnVehicleSpawned(AssetLoadOperation& op, int index, const std::string& position);

 public:
  // ================================================================ (end of driving and walking)

  // ================================================================ the character on foot
  // (GamePlayManagerCharacter.cpp)
  // A second after the world starts the character's camera takes input.
  Routine ResetTPS();
  // ================================================================ (end of the character on foot)

  // ================================================================ casino hall, arcade, villa
  // The invitation, the drive-in, the hand-off to an arcade machine's mini-game and the
  // return from it, the weapon alert inside the hall (GamePlayManagerCasino.cpp); the
  // villa's action stations (GamePlayManagerVilla.cpp).
  std::vector<Ref<CasinoEntrance>> casinosScript;
  Ref<GameObject> casinoCarPosition, casinoPlayerPosition;
  Ref<GameObject> fakeLoadingPanel, blackScreenLoadingPanel;
  // Set by the machine's trigger the character stands in.
  std::string arcadeGameName;
  Ref<Text> arcadeGameTitle;
  Ref<GameObject> arcadeGamePanel;
  int sceneNumber = 0;
  // The villa and its stations.
  Ref<GameObject> girlSitPosition, girlKissPosition;
  Ref<GameObject> villaGirl, kissUI, actionCamera, actionCheckpoints, actionStartPanel, actionEndPanel;
  Ref<Text> actionText;
  // Set by the station's trigger the character stands in.
  std::string gymMachineName;
  Ref<GameObject> gymExercisePosition, exerciseCamPosition, gymEquipment;

  void ShowCasinoPanel();
  void EnterToCasino();
  void SwitchToArcadeScene();
  void Scene(int sceneIndex);
  void LoadingScene();
  void LoadPlayerPosition();
  void WeaponEquiped();
  // Every casino entrance to its city set-up, as each level starts.
  void CasinosToCity();

  void StartAction();
  void FinishAction();

  Routine EnteringToCasino();
  Routine WeaponAlertOff();
  Routine KissSequence();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void SpawnSelectedPlayerCar();
  void InitializeObjects();
  void UpdateValue();
  void SetLayoutPosition();
  void SetMusic();
  void SetCarVolume();
  void LoadingAssets(bool show);
  void TrafficActive(bool show);
  void Mode_Change(int mode);
  void Mode_Change_Cancel();
  void OnClickPause(bool pause);
  void OnresumeMinimP();
  void OnClickHome();
  void home();
  void MapOpen(bool open);
  void MobileOnOff(bool on);
  void releasecar();
  void analyticsstart(const std::string& name, int number);
  void DriftMode(bool on);

  Routine CheckRepair();

  // ================================================================ levels
  // Missions, world challenges, the challenge offer and the end panels' buttons
  // (GamePlayManagerMissions.cpp, GamePlayManagerChallenges.cpp).

  // The offer carousel's length, and the coins a level's count-up runs at per second.
  static constexpr int kChallengeOffers = 6;
  static constexpr float kCountUpPerSecond = 1500;

  // ---- level lists and what runs them
  std::vector<Levels> parkour, megaramp, newMegaramp, checkPoints, destruction, policeChaseLevels;
  int totalLevels = 10;
  AssetReference megaRampCarsReferences;
  Ref<GameObject> animationObject;
  Ref<GameObject> levelCompleteParticles;
  int unlockedLevel = 0;
  bool isCompleted = false;
  float currentDisplayScore = 0;

  // ---- police (the chase itself comes with the police cars)
  Ref<GameObject> policeCarsParent;
  Ref<GameObject> policeLight;
  Prefab policeChasingCar;
  Ref<GameObject> spawnedPoliceCar;

  // ---- level and end panels, the offer
  Ref<GameObject> failedPanel, completeMsgPanel, completedPanel, challangeAnim, countdownPanel, fadeInOutPanel,
      casinoPanel, showingAdtextPanel;
  Ref<Image> notificationImageIcon;
  Ref<Text> notificationTitleText, notificationTimeText;
  std::vector<std::string> notificationIconSprite;

  // ---- level HUD
  Ref<GameObject> timer, checkPointBar, DistructionBoxIcon, ClockIcon, travelBar, hpBar, levelbar, healthBar,
      pointBar, Nos_fake;
  std::vector<Ref<GameObject>> Instruction_Images;
  Ref<Text> hpText, levelText, gainPointText, countdownText, rewardCountText;
  Ref<Image> gainPointBar;
  Ref<Canvas> mapCanvas;
  Ref<GameObject> tpsCanvas;

  // ---- HUD buttons
  Ref<GameObject> shopBtn, challangestartBtn, musicBtn, cameraBtn, noThanksBtn, carResetBtn, mobileBtn, carEnterBtn,
      carExitBtn;

  // ---- level sounds: counterSound[0] is the start signal, [1] to [3] the counts
  Ref<AudioSource> playSoundSource;
  std::vector<AudioClip> counterSound;
  std::vector<AudioClip> musicList;

  // ---- run-time state of the offer
  int NotificationOfftimer = 10;
  int challangeIndex = 0;
  bool isShowAd = false;

  // Missions and challenges.
  void StartLevels(int missionType);
  void StartChallange(const std::string& ignored);
  void ActiveLevel();
  void ActiveMissionTask();
  void LevelCompleted();
  void NoThanks();
  void LevelFailed();
  void UpdateHitvalue();
  void UnloadLevel();
  // A level is loaded and has not been left.
  bool LevelRunning() const { return challangeMode && level; }

  Routine StartCount();
  Routine CountReward();
  Routine OnLevelCompleted();
  Routine HideHitText();

  // Offers and the panels' buttons.
  void ShowNotification();
  void SetChallengeNotification(int index);
  void OnClickRetry();
  void OnClickNext();
  void OnClickRestart();
  void OnClickReplay();
  void LeaveChallange();
  void OnBacktoOpenWorld();
  void OnClickExitRace();
  void OnClickRestartRace();
  void ShowInterstiatial();

  Routine NotificationOff();
  Routine InterstitialAfterASecond();
  Routine ReloadAfterRaceExit();

  // ---- the stadium's goal effect, and the phone's alert that refuses a car change while driving
  Ref<GameObject> goalParticels;
  Ref<GameObject> alertPanel;

  // ---- distance, speed cameras, coins and nitro (GamePlayManagerRewards.cpp)
  Ref<Text> travelCovered;
  Ref<GameObject> speedDisplay;
  Ref<GameObject> Nito_Effect, Nito_EffectRacing;
  Ref<CoinsSpawnAnimation> coinsSpawnAnimation;
  // The payout's flying coins.
  void SpawnPayoutCoins();

 private:
  using LevelSetUp = void (GamePlayManager::*)(int index);
  struct LevelLoad {
    std::vector<Levels>* list = nullptr;
    int index = 0;
    const char* failure = "";
    LevelSetUp setUp = nullptr;
    bool atTemplatePose = false;
  };

  void RegisterLevelCalls();
  void LoadLevel(const LevelLoad& load);
  void OnLevelLoaded(AssetLoadOperation& op, const LevelLoad& load);
  void LoadRampCarThen(const LevelLoad& load, bool releaseOldCar);
  void OnRampCarLoaded(AssetLoadOperation& op, const LevelLoad& load, bool releaseOldCar);
  void ReleasePlayerCar();
  void DestroyLevel();
  void StartMission(int type);
  void StartNamedChallenge(const std::string& name, int progress);
  void StartRace();
  void CheckpointSetUp(int index);
  void DestructionSetUp(int index);
  void RampSetUp(int index);
  void PoliceChaseSetUp(int index);
  void CheckpointMissionReady(int index);
  void DestructionMissionReady(int index);
  void RampMissionReady(int index);
  void CheckpointChallengeReady(int index);
  void DestructionChallengeReady(int index);
  void MegaRampChallengeReady(int index);
  void RampChallengeReady(int index);
  void PoliceChaseReady(int index);
  void PlaceCarAtLevelStart();
  void SetCarKinematic(bool kinematic);
  void SetHitsLeft(int hits);
  void DestroyFinishedLevelParts();
  void ReloadWorld();
  void ShowOpenWorldHud();

  Levels* loadedLevel_ = nullptr;
  CoroutineHandle countdown_, countUp_;

 private:
  void ChallengeModeFromStoredMode();
  void SetWorldPhysics();
  void PlaceStartPose();
  void ApplyFarClip();
  void LoadCar(int index);
  void OnCarLoaded(AssetLoadOperation& op, int index);
  void PlacePlayerAtCar();
  void ApplyMemoryTiers();
  void DispatchMode();

  bool fellBackToFirstCar_ = false;
};
