/*
 * Brings up the driving world and serves its pause, mode, home and map buttons. Awake and OnEnable
 * prepare stored choices and physics, then Start picks a start pose and begins loading the
 * selected car. The load finishes later, so whatever needs the car waits for OnCarLoaded, which
 * creates it and calls InitializeObjects to place the player, restore settings and start the
 * stored mode. PlayerPrefs carries choices across scene loads, and the device's memory decides
 * view distance, traffic and minimap.
 */
#include "game/world/GamePlayManager.h"

#include "game/frame/AdmobAdsManager.h"
#include "game/menus/MainMenuManager.h"
#include "game/menus/SettingsManager.h"
#include "game/player/PlayerCarManager.h"
#include "platform/engine/StaticState.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/Random.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/minimap/MiniMap.h"
#include "platform/packages/traffic/TrafficSpawner.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Analytics.h"
#include "platform/store/PlayerPrefs.h"

namespace {
// These statics outlive a scene, so the registered reset returns them to their starting values.
const bool registered = StaticState::Register([] {
  GamePlayManager::Instance.reset();
  GamePlayManager::isAcradeGame = false;
  GamePlayManager::isInCasnio = false;
  GamePlayManager::showMission = true;
  GamePlayManager::isCarOn = false;
  GamePlayManager::challangeMode = false;
  GamePlayManager::LevelseMode = false;
  GamePlayManager::isShowroomStart = 0;
});

// Read from the store at each call, so a mode written by Mode_Change is seen without refreshing a
// copy.
int Mode() { return PlayerPrefs::GetInt("modeselected"); }
int MemoryMB() { return SystemInfo::systemMemorySize(); }

void Show(const Ref<GameObject>& object, bool show) {
  if (GameObject* go = object.get()) go->SetActive(show);
}

// Far clip of the world cameras by the device's memory; 3072 MB exactly gets the top tier.
float FarClipFor(int memoryMB) {
  if (memoryMB < 3072) return 120;
  if (memoryMB == 3072) return 300;
  // 4096 MB gets 180 here, while 7096 MB falls through to 300.
  if (memoryMB <= 7095) return 180;
  return 300;
}

void MoveTo(const Ref<GameObject>& button, const Ref<GameObject>& marker) {
  if (button && marker) button->transform().SetPosition(marker->transform().position());
}

Rigidbody* BodyOf(const Ref<GameObject>& car) { return car ? car->GetComponent<Rigidbody>() : nullptr; }
}  // namespace

// Invoke finds a method by its registered name: OnClickHome asks for "home" and InitializeObjects
// for "ShowCasinoPanel". Renaming one means changing both strings.
GamePlayManager::GamePlayManager() {
  Callable("home", [this] { home(); });
  RegisterLevelCalls();
  Callable("ShowCasinoPanel", [this] { ShowCasinoPanel(); });
  Callable("LoadingScene", [this] { LoadingScene(); });
}

// ---------------------------------------------------------------- engine steps

void GamePlayManager::Awake() {
  // The first hub keeps the slot; a later one does not replace it while the slot is filled.
  if (!Instance) Instance = this;
  if (testlevels) {
    PlayerPrefs::SetInt("modeselected", testmode);
    PlayerPrefs::SetInt("DrivingSchoolLevel", testlevel);
  }
  // A stored car 15 becomes car 0 here, before Start reads the selection.
  if (PlayerPrefs::GetInt("SelectedVehicle") == 15) PlayerPrefs::SetInt("SelectedVehicle", 0);
  ChallengeModeFromStoredMode();
}

void GamePlayManager::OnEnable() {
  ChallengeModeFromStoredMode();
  SetWorldPhysics();
}

// This can switch the flag on but not off; Start clears it afterwards.
void GamePlayManager::ChallengeModeFromStoredMode() {
  int mode = Mode();
  if (mode == kModeMission || mode == kModeRacing) {
    challangeMode = true;
    Debug::Log("Challange Mode " + Format::Bool(challangeMode));
  }
}

void GamePlayManager::SetWorldPhysics() {
  // Time scale is global, so the near-stop set by the pause panel would otherwise carry over into
  // a newly loaded world.
  Time::SetTimeScale(1);
  Physics::SetGravity({0, -9.81f, 0});
  Physics::SetBounceThreshold(2);
  Physics::SetSleepThreshold(0.005f);
  Physics::SetDefaultContactOffset(0.01f);
  Physics::SetDefaultSolverIterations(15);
  // Transform changes reach the physics world before its next query, which matters because the
  // player is placed by moving its transform.
  Physics::SetAutoSyncTransforms(true);
}

void GamePlayManager::Start() {
  selectedCarIndex = PlayerPrefs::GetInt("SelectedVehicle");
  Time::SetTimeScale(1);
  // A step of 0.02 s gives 50 physics steps per second of game time.
  Time::SetFixedDeltaTime(0.02f);
  Physics::SetGravity({0, -9.81f, 0});
  isCarOn = false;
  // Must come before the car is requested, because OnCarLoaded spawns it at the pose chosen here.
  PlaceStartPose();
  Debug::Log("Start Function Call");
  challangeMode = false;
  LevelseMode = false;
  ApplyFarClip();
  if (AdmobAdsManager* ads = Object::FindObjectOfType<AdmobAdsManager>()) mediationHandler = ads;
  // Loading is asynchronous, so playerVehicle may still be empty when Start returns.
  SpawnSelectedPlayerCar();
  StartCoroutine(ResetTPS());
}

void GamePlayManager::Update() {
  // Reapplied each frame, so a changed layout preference moves the buttons without a separate
  // notification.
  SetLayoutPosition();
  WatchCarDamage();
}

// ---------------------------------------------------------------- start-up

void GamePlayManager::PlaceStartPose() {
  // The villa is used for the first start on devices above 4096 MB. The flag is static, so later
  // world loads in the same run take a random spawn point, as smaller devices do.
  if (isShowroomStart == 0 && MemoryMB() > 4096 && villaCarPosition) {
    respawnPosition = villaCarPosition;
    isShowroomStart = 1;
  } else if (!spawnPosition.empty()) {
    // The upper bound of an integer range is exclusive, so three points give 0, 1 or 2. An empty
    // list leaves the previous pose.
    respawnPosition = spawnPosition[static_cast<size_t>(Random::Range(0, static_cast<int>(spawnPosition.size())))];
  }
}

void GamePlayManager::ApplyFarClip() {
  float far = FarClipFor(MemoryMB());
  if (Camera* c = maincam.get()) c->farClipPlane = far;
  // The search includes inactive children, because this camera may be switched off at start-up.
  if (tpsCam)
    if (Camera* c = tpsCam->GetComponentInChildren<Camera>(true)) c->farClipPlane = far;
  // The chase rig draws the world while the player drives.
  if (CarCamera* rig = carCamera.get())
    if (Camera* c = rig->GetComponentInChildren<Camera>(true)) c->farClipPlane = far;
}

void GamePlayManager::SpawnSelectedPlayerCar() {
  int index = selectedCarIndex;
  int cars = static_cast<int>(playerCarsReferences.size());
  // An index outside the list falls back to car 0 in memory; the stored selection is left as it
  // was. With 10 cars, both -1 and 10 take this path.
  if (index < 0 || index >= cars) {
    Debug::LogError("SelectedVehicle " + std::to_string(index) + " is not in the world's list of " +
                    std::to_string(cars) + " cars; spawning car 0.");
    index = 0;
    selectedCarIndex = 0;
  }
  // The panel covers the wait and is lowered in OnCarLoaded after a successful load.
  LoadingAssets(true);
  if (cars == 0) {
    Debug::LogError("Failed to load the vehicle model!");
    return;
  }
  LoadCar(index);
}

void GamePlayManager::LoadCar(int index) {
  auto op = playerCarsReferences[static_cast<size_t>(index)].LoadAssetAsync();
  // The callback holds a Ref instead of a bare this, since the hub may be gone before the load
  // ends; in that case the result is ignored.
  Ref<GamePlayManager> self = this;
  op->OnLoaded([self, index](AssetLoadOperation& loaded) {
    if (GamePlayManager* hub = self.get()) hub->OnCarLoaded(loaded, index);
  });
}

void GamePlayManager::OnCarLoaded(AssetLoadOperation& op, int index) {
  if (op.status() != AssetLoadStatus::Succeeded) {
    Debug::LogError("Failed to load the vehicle model!");
    // One fall-back to the first car, so a broken entry does not leave the world unplayable.
    if (index != 0 && !fellBackToFirstCar_) {
      // Set before the retry, so a second failure stops here instead of requesting cars again and
      // again.
      fellBackToFirstCar_ = true;
      selectedCarIndex = 0;
      LoadCar(0);
    }
    return;
  }
  LoadingAssets(false);
  Vector3 position;
  Quaternion rotation;
  if (GameObject* at = respawnPosition.get()) {
    position = at->transform().position();
    rotation = at->transform().rotation();
  }
  GameObject* car = Object::Instantiate(op.result(), position, rotation);
  car->SetName(op.result().name);
  // Must be set before InitializeObjects, which reads the car's pose and passes it on to the
  // volume and minimap code.
  playerVehicle = car;
  startCar_ = car;
  InitializeObjects();
}

void GamePlayManager::InitializeObjects() {
  int mode = Mode();
  // Driving school lessons keep the walking player where the scene put it.
  if (tpsPlayer && playerVehicle && mode != kModeDrivingSchool) PlacePlayerAtCar();
  if (GameObject* car = playerVehicle.get()) {
    tempPos = car->transform().position();
    tempRotation = car->transform().rotation();
  }
  StartCoroutine(CheckRepair());
  UpdateValue();
  if (SettingsManager* settings = setting_manager.get())
    settings->ApplyMobileController(PlayerPrefs::GetInt("Controls"));
  SetLayoutPosition();
  // The slider takes the stored value before SetMusic is handed it, and the car slider likewise
  // before SetCarVolume. The other order would pass on the slider's old value.
  if (Slider* s = musicSlider.get()) s->SetValue(PlayerPrefs::GetFloat("MusicVolume"));
  SetMusic();
  if (Slider* s = carvolumeSlider.get()) s->SetValue(PlayerPrefs::GetFloat("CarVolume"));
  SetCarVolume();
  Environment();
  if (Image* bar = carDamageBar.get()) bar->SetFillAmount(PlayerPrefs::GetFloat("CarDamageValue"));
  CheckCarDamage();
  ApplyMemoryTiers();
  DispatchMode();
  istest = false;
  InvokeRepeating("ShowNotification", 100, 100);
  Debug::Log("modeselected GamePlay" + std::to_string(mode));
  if (isAcradeGame) {
    Show(weaponAlertPanel, false);
    LoadPlayerPosition();
  }
  // Read once, so both checks below agree. Without the key, the casino panel is due after 200 s.
  bool casinoEntered = PlayerPrefs::HasKey("CasinoEntered");
  if (!casinoEntered) Invoke("ShowCasinoPanel", 200);
  // A first run stores 1, and the direct casino entry below needs 2, so a fresh install does not
  // take it.
  if (!PlayerPrefs::HasKey("EnteredToGame")) PlayerPrefs::SetInt("EnteredToGame", 1);
  if (PlayerPrefs::GetInt("EnteredToGame") == 2 && !casinoEntered) EnterToCasino();
}

void GamePlayManager::PlacePlayerAtCar() {
  // Dereferenced without a check; the caller must make sure that both the car and the walking
  // player exist.
  GameObject& car = *playerVehicle;
  Transform& player = tpsPlayer->transform();
  // A car spawned at the villa stands exactly on its marker, so comparing positions tells a villa
  // start from a street start. Street starts use the car's own marker instead.
  if (villaCarPosition && villaPlayerPosition &&
      car.transform().position() == villaCarPosition->transform().position()) {
    player.SetPositionAndRotation(villaPlayerPosition->transform().position(),
                                  villaPlayerPosition->transform().rotation());
  } else if (PlayerCarManager* carManager = car.GetComponent<PlayerCarManager>()) {
    if (GameObject* marker = carManager->playerStartingPostion.get())
      player.SetPositionAndRotation(marker->transform().position(), marker->transform().rotation());
  }
  Debug::Log("Player Position_NewCars");
}

// Two thresholds overlap. 3072 MB gets no traffic and no minimap, 4096 MB gets traffic with
// reduced counts but no minimap, and 6144 MB gets both with the spawner's own counts.
void GamePlayManager::ApplyMemoryTiers() {
  int memory = MemoryMB();
  bool fullTraffic = memory >= 3097;
  Show(trafficManager, fullTraffic);
  Show(trafficSpawner, fullTraffic);
  Show(nosButton, fullTraffic);
  for (auto& police : policeCars) Show(police, fullTraffic);

  if (memory <= 4096) {
    Show(Minimap, false);
    if (trafficSpawner)
      if (auto* spawner = trafficSpawner->GetComponent<TrafficSpawner>()) {
        spawner->totalCarCount = 4;
        spawner->spawnAmount = 5;
      }
  } else {
    Show(Minimap, true);
    // The target is set here because the player's car exists only after loading, too late to be
    // assigned in the scene.
    if (Minimap)
      if (auto* map = Minimap->GetComponentInChildren<MiniMap>(true)) map->SetTarget(playerVehicle.get());
  }
}

void GamePlayManager::DispatchMode() {
  switch (Mode()) {
    case kModeMission:
      // Open-world checkpoints are hidden before the level starts, so they do not mix with the
      // mission's own.
      Show(allCheckPoints_Parent, false);
      StartLevels(PlayerPrefs::GetInt("Misson"));
      Debug::Log("Mode Selected Level Statrt");
      break;
    case kModeFreeRide:
      Car_Set_Speed = 130;
      Debug::Log("Mode Selected OpenWorld Statrt");
      break;
    case kModeRacing:
      challangeName = "Racing";
      StartChallange(challangeName);
      Debug::Log("Challange Name Racing" + challangeName);
      Debug::Log("Mode Selected Racing Statrt");
      break;
    default:
      // At most the first six entries are shown, and a shorter list is handled by the second
      // bound.
      for (size_t i = 0; i < 6 && i < uI.size(); ++i) Show(uI[i], true);
      Show(allCheckPoints_Parent, true);
      if (MemoryMB() > 4096) Show(Minimap, true);
      Debug::Log("Mode Selected OpenWorld 1");
      break;
  }
}

// A one-second poll that starts a fresh copy of itself at the end. A missing car or controller
// counts as not repaired, so the icon turns yellow and pulses.
Routine GamePlayManager::CheckRepair() {
  co_await WaitForSeconds{1};
  if (GameObject* icon = carRepairIcon.get()) {
    CarController* car = playerVehicle ? playerVehicle->GetComponent<CarController>() : nullptr;
    bool repaired = car && car->repaired();
    if (Image* image = icon->GetComponent<Image>())
      image->color = repaired ? Color::white() : Color(1, 0.92f, 0.016f, 1);
    if (Animator* pulse = icon->GetComponent<Animator>()) pulse->SetEnabled(!repaired);
    // The pulse may stop at a tilted frame, so the icon is straightened after its animator is off;
    // a running animator could overwrite the rotation.
    if (repaired) icon->transform().SetLocalRotation(Quaternion::identity());
  }
  StartCoroutine(CheckRepair());
}

// ---------------------------------------------------------------- operations

void GamePlayManager::UpdateValue() {
  if (Text* t = speedUnitDisplay.get()) t->text = PlayerPrefs::GetInt("Units") != 0 ? "MP/H" : "KM/H";
  // Shows one more than the stored count, so 0 collected reads "1 /15". The saturating add keeps a
  // huge stored value from overflowing.
  if (Text* t = unlockCarText.get())
    t->text = std::to_string(Mathf::SaturatingAdd(PlayerPrefs::GetInt("CarsCollected"), 1)) + " /15";
  if (Text* t = completeMissionText.get())
    t->text = std::to_string(PlayerPrefs::GetInt("MegaRamp" + std::string("UnlockedLevel"))) + " /10";
}

// A stored 0 means the left layout and other values the right one. Buttons lacking a marker for
// the chosen side stay put.
void GamePlayManager::SetLayoutPosition() {
  bool right = PlayerPrefs::GetInt("ControlLayout") != 0;
  MoveTo(gasButton, right ? gasRightPosition : gasLeftPosition);
  MoveTo(brakeButton, right ? brakeRightPosition : brakeLeftPosition);
  MoveTo(handbrakeButton, right ? handbrakeRightPosition : handbrakeLeftPosition);
  MoveTo(leftButton, right ? leftBtnPositionRight : leftBtnPositionLeft);
  MoveTo(rightButton, right ? rightBtnPositionRight : rightBtnPositionLeft);
  MoveTo(steeringWheel, right ? steeringPositionRight : steeringPositionLeft);
  MoveTo(Nos_Button, right ? Nos_PositionRight : Nos_PositionLeft);
}

void GamePlayManager::SetMusic() {
  settings::StoreMusic(musicSlider.get(), music.get(), musicValue.get());
  // Set after the stored volume is applied, so the quieter lesson level has the last word on the
  // source.
  if (Mode() == kModeDrivingSchool)
    if (AudioSource* m = music.get()) m->SetVolume(0.3f);
}

void GamePlayManager::SetCarVolume() {
  settings::StoreCarVolume(carvolumeSlider.get(), carVolumeValue.get(), playerVehicle.get());
}

void GamePlayManager::LoadingAssets(bool show) { Show(loadingAssetsPanel, show); }

void GamePlayManager::TrafficActive(bool show) { Show(trafficCarsContainer, show); }

void GamePlayManager::Mode_Change(int mode) {
  // Stored before the restart, because the restarted world reads its mode from the store. The
  // loading screen covers the 2 s until then.
  PlayerPrefs::SetInt("modeselected", mode);
  Show(Loading, true);
  Invoke("OnClickRestart", 2);
}

void GamePlayManager::Mode_Change_Cancel() { PlayerPrefs::SetInt("ModeChangeCancel", 1); }

void GamePlayManager::OnClickPause(bool pause) {
  if (isdestroySpawn) return;
  // With the damage bar at 0.05 or lower the call is ignored.
  if (Image* bar = carDamageBar.get(); bar && bar->fillAmount() <= 0.05f) return;
  isPaused = pause;
  Show(pausePanel, pause);
  Show(Ad_Sec, false);
  // Hidden on resume as well as on pause; OnresumeMinimP is the call that brings it back.
  Show(Minimap, false);
  if (!(racingObject && racingObject->activeInHierarchy())) {
    int mode = Mode();
    // Missions go by LevelseMode and other modes by challangeMode, so a free ride outside a
    // challenge has no leave button.
    Show(leavechallangebtn, (mode != kModeMission && challangeMode) || (mode == kModeMission && LevelseMode));
    if (carCanvas)
      if (Canvas* canvas = carCanvas->GetComponent<Canvas>()) canvas->SetEnabled(isCarOn);
  }
  std::string flag = Format::Bool(pause);
  if (pause) {
    // Not quite zero, so scaled timers still creep forward: a 2 s wait would take about 2000 real
    // seconds.
    Time::SetTimeScale(0.001f);
    Debug::Log("Game is Paused " + flag);
  } else {
    Time::SetTimeScale(1);
    Debug::Log("Game is Resumed " + flag);
  }
  Debug::Log("Game is Paused " + flag);
  if (!pause)
    if (AdmobAdsManager* ads = mediationHandler.get()) ads->HideMediumBanner();
}

void GamePlayManager::OnresumeMinimP() {
  // Lessons keep the map hidden. Elsewhere it returns above 4096 MB, matching ApplyMemoryTiers,
  // and smaller devices are left unchanged.
  if (Mode() == kModeDrivingSchool)
    Show(Minimap, false);
  else if (MemoryMB() > 4096)
    Show(Minimap, true);
}

void GamePlayManager::OnClickHome() {
  // Must precede the Invoke, which counts scaled time: at the pause scale of 0.001, 9 s would last
  // about 9000 s.
  Time::SetTimeScale(1);
  Show(Loading, true);
  Invoke("home", 9);
}

void GamePlayManager::home() {
  MainMenuManager::isGarageOn = false;
  // The flag is static and would otherwise survive the scene change into the menu.
  challangeMode = false;
  SceneManager::LoadScene("MainMenu");
}

void GamePlayManager::MapOpen(bool open) {
  // Holds the car still while the map is open and gives it back to physics on closing.
  if (Rigidbody* body = BodyOf(playerVehicle)) body->SetIsKinematic(open);
  Debug::Log("Map off");
}

void GamePlayManager::MobileOnOff(bool on) {
  if (tpsPlayer)
    if (Animator* animator = tpsPlayer->GetComponentInChildren<Animator>(true)) {
      animator->SetBool("isMobile", on);
      // Full weight lets layer 6 show its pose while the phone is out; zero removes its influence.
      animator->SetLayerWeight(6, on ? 1.0f : 0.0f);
    }
}

void GamePlayManager::releasecar() {
  if (Rigidbody* body = BodyOf(playerVehicle)) body->SetIsKinematic(false);
  Debug::Log("Release Car Kinematic");
}

void GamePlayManager::analyticsstart(const std::string& name, int number) {
  // Offline events are dropped here, not queued. Online, the number is joined to the name, so
  // "Level" and 3 log as "Level3".
  if (Application::internetReachability() == NetworkReachability::NotReachable) return;
  std::string event = name + std::to_string(number);
  Analytics::LogEvent(event);
  Debug::Log(event);
}

void GamePlayManager::DriftMode(bool) {}
