// The hub's levels: the menu's missions and the world's challenges, loaded from their
// references, placed, counted in, completed with the coin count-up and payout, or failed.
#include <algorithm>

#include "game/player/PlayerCarManager.h"
#include "game/world/GamePlayManager.h"
#include "game/world/GamePlayManagerLevels.h"
#include "game/world/TimeScript.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Analytics.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

using namespace levels;

namespace {
// Missions, picked by a stored number, and challenges, picked by name, are turned into the same
// kind of load request: a list, an index, a failure text and a set-up method. Ramp types load
// their car first and then join the common path. Once the level asset arrives it is instantiated
// and the set-up method runs, which ends by freezing the car and starting the countdown; the
// countdown frees the car and sets the clock state. Racing leaves this path early and just
// switches the scene over to the race. At the end, completion stores progress once and runs the
// count-up, a separate step pays the coins, and failure resets the counters.
constexpr int kMissionLevelCap = 9;
// Indexes start at zero, so this cap means nine levels: a stored progress of 12 plays index 8.
constexpr int kCheckpointChallengeCap = 8;
constexpr float kDestructionTime = 70;
constexpr float kRampTime = 600;
constexpr float kPoliceChaseTime = 2000;
const char* const kRampCarFailure = "Failed to load NewMegaRamp level.";

// One row of fixed data per mission type. The list is a pointer to member, so the table needs no
// hub and StartMission binds it with this. The reward and its text are separate fields and must be
// changed together.
struct MissionKind {
  float reward;
  const char* rewardText;
  const char* startEvent;
  std::vector<Levels> GamePlayManager::*list;
  const char* failure;
  const char* unlockKey;
  const char* completedEvent;
  const char* rewardLog;
};

// The row order is the mission number and must match the key order in MissionLevelKey. Any number
// outside 0 to 3 gives null, which callers check.
const MissionKind* MissionOf(int type) {
  static const MissionKind kinds[] = {
      {2000, "2000", "MissionSelected_CheckpointLevel", &GamePlayManager::checkPoints,
       "Failed to load CheckPointChallange level.", "CheckpointLevelunlock", "MissionCompleted_CheckpointLevel",
       "checkpointReward"},
      {5000, "5000", "MissionSelected_DestructionLevel", &GamePlayManager::destruction,
       "Failed to load Destruction level.", "DestructionLevelunlock", "MissionCompleted_DestructionLevel",
       "DestructionReward"},
      {5000, "5000", "MissionSelected_MegaRampLevel", &GamePlayManager::newMegaramp, "Failed to load MegaRamp level.",
       "MegaRampLevelunlock", "MissionCompleted_MegaRampLevel", "MegaRampReward"},
      {5000, "5000", "MissionSelected_ParkourLevel", &GamePlayManager::parkour, "Failed to load Parkour level.",
       "ParkourLevelunlock", "MissionCompleted_ParkourLevel", "ParkourReward"},
  };
  return type >= 0 && type < 4 ? &kinds[type] : nullptr;
}

// Later levels get five more seconds each: index 0 has 50 seconds, index 8 has 90 and index 9 has
// 95.
float CheckpointTime(int index) { return static_cast<float>(index) * 5 + 50; }

void SetClock(float seconds) {
  if (TimeScript* clock = TimeScript::Instance.get()) clock->time = seconds;
}

void SetText(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}

int Checkpoints(const GameObject* level) {
  LevelHandler* handler = level ? level->GetComponent<LevelHandler>() : nullptr;
  return handler ? static_cast<int>(handler->checkPoints.size()) : 0;
}

// Null stands for no level, no handler or an empty list alike, so callers need a single test
// before placing a marker.
GameObject* FirstCheckpoint(const GameObject* level) {
  LevelHandler* handler = level ? level->GetComponent<LevelHandler>() : nullptr;
  return handler && !handler->checkPoints.empty() ? handler->checkPoints.front().get() : nullptr;
}

// Without rotation the object keeps the way it already faces; the ramp markers use that, the
// checkpoint particles do not.
void MoveTo(const Ref<GameObject>& object, const GameObject& at, bool withRotation) {
  if (GameObject* go = object.get()) {
    go->transform().SetPosition(at.transform().position());
    if (withRotation) go->transform().SetRotation(at.transform().rotation());
  }
}

void SetCanvas(const Ref<Canvas>& canvas, bool enabled) {
  if (Canvas* c = canvas.get()) c->SetEnabled(enabled);
}

// An index past the end plays nothing, so a short clip list makes the countdown silent at that
// step and does not break it.
void PlayClip(const Ref<AudioSource>& source, const std::vector<AudioClip>& clips, size_t index) {
  if (AudioSource* s = source.get(); s && index < clips.size()) s->PlayOneShot(clips[index]);
}
}  // namespace

void GamePlayManager::RegisterLevelCalls() {
  Callable("ShowNotification", [this] { ShowNotification(); });
  Callable("OnClickRestart", [this] { OnClickRestart(); });
}

// ---------------------------------------------------------------- small steps

void GamePlayManager::SetCarKinematic(bool kinematic) {
  if (GameObject* car = playerVehicle.get())
    if (Rigidbody* body = car->GetComponent<Rigidbody>()) body->SetIsKinematic(kinematic);
}

// Writes the car's count and its label together so they agree. Without a PlayerCarManager the
// label keeps its old text.
void GamePlayManager::SetHitsLeft(int hits) {
  GameObject* car = playerVehicle.get();
  PlayerCarManager* manager = car ? car->GetComponent<PlayerCarManager>() : nullptr;
  if (!manager) return;
  manager->collisionCount = hits;
  SetText(hpText, std::to_string(hits));
}

void GamePlayManager::ReleasePlayerCar() { UnloadCar(); }

// Releases the asset and destroys the instance, then clears both references. A second call finds
// nothing to do, which matters because StartChallange calls this and then UnloadLevel.
void GamePlayManager::DestroyLevel() {
  if (loadedLevel_) loadedLevel_->levelTemplateReferences.ReleaseAsset();
  loadedLevel_ = nullptr;
  if (GameObject* old = level.get()) Object::Destroy(old);
  level.reset();
}

void GamePlayManager::UnloadLevel() {
  DestroyLevel();
  Show(hpBar, false);
  Show(levelbar, false);
}

void GamePlayManager::PlaceCarAtLevelStart() {
  GameObject* car = playerVehicle.get();
  LevelHandler* handler = level ? level->GetComponent<LevelHandler>() : nullptr;
  GameObject* start = handler ? handler->startingPosition.get() : nullptr;
  if (!car || !start) return;
  car->transform().SetPositionAndRotation(start->transform().position(), start->transform().rotation());
  if (Rigidbody* body = car->GetComponent<Rigidbody>()) {
    // Without clearing both velocities the car would carry its old motion into the new level once
    // it is released.
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

// ---------------------------------------------------------------- loading

void GamePlayManager::LoadLevel(const LevelLoad& load) {
  // Up again after a ramp car's step, so a level that fails to load leaves it up.
  LoadingAssets(true);
  std::vector<Levels>& list = *load.list;
  if (list.empty()) {
    Debug::LogError(load.failure);
    return;
  }
  // The request is copied because the corrected index must travel on to OnLevelLoaded, which reads
  // the list with it. With five levels, an index of 9 becomes 4.
  LevelLoad picked = load;
  // A short list plays its last level rather than reading past its end.
  picked.index = std::clamp(load.index, 0, static_cast<int>(list.size()) - 1);
  Levels& entry = list[static_cast<size_t>(picked.index)];
  entry.levelTemplateReferences.ReleaseAsset();
  // Noted when the load is requested, not when it ends, so DestroyLevel can release the entry even
  // if the asset has not arrived.
  loadedLevel_ = &entry;
  // The callback holds a reference that it tests on arrival, so a load that ends after the hub is
  // gone does nothing.
  Ref<GamePlayManager> self = this;
  entry.levelTemplateReferences.LoadAssetAsync()->OnLoaded([self, picked](AssetLoadOperation& op) {
    if (GamePlayManager* hub = self.get()) hub->OnLevelLoaded(op, picked);
  });
}

void GamePlayManager::OnLevelLoaded(AssetLoadOperation& op, const LevelLoad& load) {
  if (op.status() != AssetLoadStatus::Succeeded) {
    Debug::LogError(load.failure);
    return;
  }
  LoadingAssets(false);
  Levels& entry = (*load.list)[static_cast<size_t>(load.index)];
  Vector3 position;
  Quaternion rotation;
  // Without a spawn point, or when the request asks for the template pose, the default position
  // and rotation are used.
  if (GameObject* at = entry.levelSpawnPosition.get(); at && !load.atTemplatePose) {
    position = at->transform().position();
    rotation = at->transform().rotation();
  }
  GameObject* created = Object::Instantiate(op.result(), position, rotation);
  // Must be set before the set-up method runs, since that reads this field for checkpoints and the
  // starting position.
  level = created;
  if (!created->GetComponent<LevelHandler>())
    Debug::LogError("The level " + created->name() + " has no LevelHandler: the car stays where it is.");
  (this->*load.setUp)(load.index);
}

// The car is loaded before the level because the level's set-up places and freezes the current
// vehicle, which has to be the ramp car by then.
void GamePlayManager::LoadRampCarThen(const LevelLoad& load, bool releaseOldCar) {
  megaRampCarsReferences.ReleaseAsset();
  Ref<GamePlayManager> self = this;
  megaRampCarsReferences.LoadAssetAsync()->OnLoaded([self, load, releaseOldCar](AssetLoadOperation& op) {
    if (GamePlayManager* hub = self.get()) hub->OnRampCarLoaded(op, load, releaseOldCar);
  });
}

void GamePlayManager::OnRampCarLoaded(AssetLoadOperation& op, const LevelLoad& load, bool releaseOldCar) {
  // When the car fails to load, the level is not requested either.
  if (op.status() != AssetLoadStatus::Succeeded) {
    Debug::LogError(kRampCarFailure);
    return;
  }
  LoadingAssets(false);
  // True for mission type 3, whose old car stays until the new one is here. The other ramp starts
  // release theirs before the load and pass false.
  if (releaseOldCar) ReleasePlayerCar();
  GameObject* car = Object::Instantiate(op.result());
  // Instances get a "(Clone)" suffix, so the template's own name is put back.
  car->SetName(op.result().name);
  playerVehicle = car;
  megaRampCarsReferences.ReleaseAsset();
  LoadLevel(load);
}

// ---------------------------------------------------------------- missions

void GamePlayManager::StartLevels(int) {
  CasinosToCity();
  challangeMode = true;
  DestroyLevel();
  LoadingAssets(true);
  Show(carEnterBtn, false);
  Show(carExitBtn, false);
  ShowAt(uI, 1, true);
  Show(trafficCarsContainer, false);
  isCarOn = true;
  TPS_Controller();
  Show(Nos_fake, true);
  LevelseMode = true;
  isCompleted = false;
  // Cleared on every start and set to 1 by the destruction starts alone. StartCount reads it to
  // decide on the clock and the instruction images, so a stale 1 would stop the clock in another
  // level.
  PlayerPrefs::SetInt("Destruction", 0);
  Time::SetTimeScale(1);
  int type = Mission();
  ShowAll(uI, true);
  Debug::Log("Start Level " + std::to_string(type));
  StartMission(type);
  if (playerVehicle) {
    SetHitsLeft(2);
    PlayerCarManager::checkPointIndex = 0;
    PlayerCarManager::tempcount = 0;
    // The car stays frozen from here until StartCount lets it go.
    SetCarKinematic(true);
  }
}

void GamePlayManager::StartMission(int type) {
  const MissionKind* kind = MissionOf(type);
  if (!kind) return;
  // This is both the goal of the count-up and the amount OnLevelCompleted pays.
  targetScore = kind->reward;
  SetText(rewardAmount, kind->rewardText);
  // Stored progress may run past the list: 12 is played as index 9.
  int index = std::min(PlayerPrefs::GetInt(MissionLevelKey(type)), kMissionLevelCap);
  // StartCount uses this later to pick the instruction image, where 1 means the box level.
  unlockedLevel = index;
  analyticsstart(kind->startEvent, index);
  Show(Ad_Sec, false);
  if (type != 0) Show(healthBar, false);
  // The limit is set before the load, so a retry after a time-out does not time out again.
  if (type == 0) SetClock(CheckpointTime(index));
  if (type == 1) SetClock(kDestructionTime);
  // The set-up method is left null here, so each case must fill it before loading; OnLevelLoaded
  // calls it without a test.
  LevelLoad load{&(this->*kind->list), index, kind->failure, nullptr, false};
  switch (type) {
    case 0:
      load.setUp = &GamePlayManager::CheckpointMissionReady;
      LoadLevel(load);
      break;
    case 1:
      PlayerPrefs::SetInt("Destruction", 1);
      load.setUp = &GamePlayManager::DestructionMissionReady;
      LoadLevel(load);
      break;
    // Only types 2 and 3 get here, since MissionOf has already turned away other numbers.
    default:
      load.setUp = &GamePlayManager::RampMissionReady;
      if (type == 2) {
        challangeName = "NewMegaRamp";
        ReleasePlayerCar();
      }
      LoadRampCarThen(load, type == 3);
      break;
  }
}

void GamePlayManager::CheckpointSetUp(int index) {
  Show(timer, true);
  Show(checkPointBar, true);
  Show(ClockIcon, true);
  Show(DistructionBoxIcon, false);
  // A level without checkpoints has nowhere to put the marker.
  if (GameObject* first = FirstCheckpoint(level.get())) {
    Show(checkPointParticles, true);
    MoveTo(checkPointParticles, *first, true);
  }
  SetText(checkpointCollect,
          std::to_string(PlayerCarManager::checkPointIndex) + " / " + std::to_string(Checkpoints(level.get())));
  // Set once more after the load, so the player has the whole limit when the level appears.
  SetClock(CheckpointTime(index));
}

void GamePlayManager::DestructionSetUp(int index) {
  Show(timer, true);
  // Index 1 is the level played for boxes and shows their counter; other indexes show the clock
  // icon and the point bar.
  bool boxes = index == 1;
  Show(checkPointBar, boxes);
  Show(DistructionBoxIcon, boxes);
  Show(ClockIcon, !boxes);
  Show(pointBar, !boxes);
  SetClock(kDestructionTime);
  // The field holds the hub's speed setting, while the controller of the car already in the scene
  // has to be changed directly as well.
  Car_Set_Speed = 70;
  if (playerVehicle)
    if (CarController* car = playerVehicle->GetComponent<CarController>()) car->topSpeed = 70;
  Show(Nos_fake, false);
  // Every start counts its boxes from none, or a replayed level could never complete.
  count = 0;
}

void GamePlayManager::RampSetUp(int index) {
  Show(hpBar, true);
  Show(levelbar, true);
  // Players see levels from one, so index 0 reads "1".
  SetText(levelText, std::to_string(index + 1));
  Car_Set_Speed = 100;
}

void GamePlayManager::CheckpointMissionReady(int index) {
  CheckpointSetUp(index);
  ActiveLevel();
}

void GamePlayManager::DestructionMissionReady(int index) {
  DestructionSetUp(index);
  ActiveLevel();
}

void GamePlayManager::RampMissionReady(int index) {
  if (GameObject* first = FirstCheckpoint(level.get())) {
    Show(checkPointPrefeb, true);
    MoveTo(checkPointPrefeb, *first, false);
  }
  RampSetUp(index);
  // Type 2 keeps the top speed its ramp car came with; type 3 is set to 100.
  if (Mission() == 3 && playerVehicle)
    if (CarController* car = playerVehicle->GetComponent<CarController>()) car->topSpeed = 100;
  ActiveLevel();
}

// Last step of the mission set-ups. It places the car itself, whereas the challenge set-ups place
// it before they call ActiveMissionTask.
void GamePlayManager::ActiveLevel() {
  Show(fadeInOutPanel, true);
  // An older countdown still running would write its own numbers and free the car too early.
  StopCoroutine(countdown_);
  countdown_ = StartCoroutine(StartCount());
  Show(allCheckPoints_Parent, false);
  Show(travelBar, false);
  SetCanvas(mapCanvas, false);
  if (playerVehicle && level) PlaceCarAtLevelStart();
  if (GameObject* car = playerVehicle.get()) {
    if (CarController* controller = car->GetComponent<CarController>()) {
      controller->StartEngine();
      controller->canControl = true;
    }
    // Engine and controls are already on, so the frozen body is what holds the car until the
    // countdown ends.
    SetCarKinematic(true);
  }
}

// ---------------------------------------------------------------- challenges

void GamePlayManager::StartChallange(const std::string&) {
  CasinosToCity();
  challangeMode = true;
  DestroyLevel();
  LoadingAssets(true);
  // Gives 200 physics steps per second of game time.
  Time::SetFixedDeltaTime(0.005f);
  Show(tpsPlayer, false);
  Show(challangeNotificationPanel, false);
  Show(casinoPanel, false);
  Show(carEnterBtn, false);
  Show(carExitBtn, false);
  ShowAt(uI, 1, true);
  Show(trafficCarsContainer, false);
  if (challangeName != "PoliceChase") Show(policeCarsParent, false);
  isCarOn = true;
  LevelseMode = false;
  isCompleted = false;
  Show(failedPanel, false);
  PlayerCarManager::checkPointIndex = 0;
  PlayerCarManager::tempcount = 0;
  PlayerPrefs::SetInt("Destruction", 0);
  SetCarKinematic(true);
  Time::SetTimeScale(1);
  ShowAll(uI, true);
  // The key is built from challangeName, for example "ParkourUnlockedLevel", so the name must be
  // set before this call.
  int progress = PlayerPrefs::GetInt(ProgressKey(challangeName));
  // Also hides the hit and level bars, which RampSetUp shows again for the ramp challenges.
  UnloadLevel();
  StartNamedChallenge(challangeName, progress);
}

void GamePlayManager::StartNamedChallenge(const std::string& name, int u) {
  // If totalLevels were 0 this would be -1, and LoadLevel's clamp would raise the index to 0
  // again.
  int lastLevel = totalLevels - 1;
  if (name == "Racing") {
    StartRace();
    return;
  }
  if (name == "MegaRamp") {
    int index = std::min(u, lastLevel);
    SetClock(kRampTime);
    Show(Ad_Sec, false);
    Car_Set_Speed = 150;
    analyticsstart("OpenWorld_MegaRampLevel", index);
    LoadLevel({&megaramp, index, "Failed to load MegaRamp level.", &GamePlayManager::MegaRampChallengeReady, false});
  } else if (name == "PoliceChase") {
    // Progress is passed on uncapped and LoadLevel limits it to the list. The final true in the
    // request skips the entry's spawn point.
    SetClock(kPoliceChaseTime);
    Show(Ad_Sec, false);
    analyticsstart("PoliceChase_Level", u);
    LoadLevel({&policeChaseLevels, u, "Failed to load PoliceChase level.", &GamePlayManager::PoliceChaseReady, true});
  } else if (name == "Destruction") {
    // Progress 0 plays index 0, and 1 or more plays index 1, so later rounds repeat the box level.
    // The event still carries the real progress.
    int index = u <= 1 ? u : 1;
    SetClock(kDestructionTime);
    Show(Ad_Sec, false);
    Show(healthBar, false);
    Car_Set_Speed = 70;
    PlayerPrefs::SetInt("Destruction", 1);
    analyticsstart("OpenWorld_DestructionLevel", u);
    LoadLevel(
        {&destruction, index, "Failed to load Destruction level.", &GamePlayManager::DestructionChallengeReady, false});
  } else if (name == "CheckPointChallange") {
    int index = std::min(u, kCheckpointChallengeCap);
    SetClock(CheckpointTime(index));
    Show(Ad_Sec, false);
    analyticsstart("OpenWorld_CheckpointLevel", index);
    LoadLevel({&checkPoints, index, "Failed to load CheckPointChallange level.",
               &GamePlayManager::CheckpointChallengeReady, false});
  } else if (name == "Parkour" || name == "NewMegaRamp") {
    bool parkourLevel = name == "Parkour";
    int index = std::min(u, lastLevel);
    SetClock(kRampTime);
    Show(Ad_Sec, false);
    Show(healthBar, false);
    Car_Set_Speed = 100;
    analyticsstart(parkourLevel ? "OpenWorld_ParkourLevel" : "OpenWorld_NewMegaRampLevel", index);
    // The old car goes before the load starts, hence the false at the end of the request.
    ReleasePlayerCar();
    LoadRampCarThen({parkourLevel ? &parkour : &newMegaramp, index,
                     parkourLevel ? "Failed to load Parkour level." : "Failed to load NewMegaRamp level.",
                     &GamePlayManager::RampChallengeReady, false},
                    false);
  }
}

// No level is requested and no countdown is started here. The usual car, cameras, canvases and map
// are hidden in favour of the racing object.
void GamePlayManager::StartRace() {
  CasinosToCity();
  Show(racingObject, true);
  if (carCanvas)
    if (Canvas* canvas = carCanvas->GetComponent<Canvas>()) canvas->SetEnabled(false);
  Show(carResetBtn, false);
  // The race track is the fifth entry; with a shorter list the current music goes on.
  if (AudioSource* m = music.get(); m && musicList.size() > 4) {
    m->clip = musicList[4];
    m->Play();
  }
  Debug::Log("Race Mode Started");
  ShowAt(uI, 5, false);
  for (const Ref<GameObject>* hidden : {&Minimap, &challangePanel, &challangeAnim, &uiCanvas, &trafficCarsContainer,
                                        &allCheckPoints_Parent, &tpsCam, &tpsCanvas, &tpsPlayer, &playerVehicle})
    Show(*hidden, false);
  if (CarCamera* chase = carCamera.get()) chase->gameObject().SetActive(false);
  Car_Set_Speed = 130;
}

void GamePlayManager::CheckpointChallengeReady(int index) {
  CheckpointSetUp(index);
  // Placing comes before ActiveMissionTask, which freezes the car but does not move it.
  PlaceCarAtLevelStart();
  ActiveMissionTask();
}

void GamePlayManager::DestructionChallengeReady(int index) {
  DestructionSetUp(index);
  PlaceCarAtLevelStart();
  ActiveMissionTask();
}

void GamePlayManager::MegaRampChallengeReady(int) {
  if (GameObject* first = FirstCheckpoint(level.get())) {
    Show(checkPointPrefeb, true);
    MoveTo(checkPointPrefeb, *first, false);
  }
  PlaceCarAtLevelStart();
  ActiveMissionTask();
}

void GamePlayManager::RampChallengeReady(int index) {
  RampSetUp(index);
  if (challangeName == "Parkour" && playerVehicle)
    if (CarController* car = playerVehicle->GetComponent<CarController>()) car->topSpeed = 100;
  PlaceCarAtLevelStart();
  // Set here and not at the start of the challenge, because the count lives on the ramp car and
  // that exists only after its load.
  SetHitsLeft(2);
  ActiveMissionTask();
}

void GamePlayManager::PoliceChaseReady(int) {
  PoliceChaseSetUp(0);
  PlaceCarAtLevelStart();
  Debug::Log("Challange Name at Start" + PlayerPrefs::GetString("SelectedChallange"));
  ActiveMissionTask();
}

void GamePlayManager::PoliceChaseSetUp(int) {
  Show(timer, true);
  Show(checkPointBar, false);
  Show(ClockIcon, true);
  SetClock(kPoliceChaseTime);
  LevelHandler* handler = level ? level->GetComponent<LevelHandler>() : nullptr;
  GameObject* start = handler ? handler->startingPosition.get() : nullptr;
  if (policeChasingCar && start) {
    // The police car starts nine units along the world's negative X axis from the player's start,
    // whichever way the start faces.
    Vector3 at = start->transform().position() + Vector3{-9, 0, 0};
    GameObject* police = Object::Instantiate(policeChasingCar, at, start->transform().rotation());
    spawnedPoliceCar = police;
    // Kept still until StartCount frees it together with the player's car.
    if (Rigidbody* body = police->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
  }
  Show(policeCarsParent, true);
  // With less than 4097 MB of memory the listed police cars are hidden, while the one spawned
  // above stays in the chase.
  if (SystemInfo::systemMemorySize() < 4097) ShowAll(policeCars, false);
  PlayerPrefs::SetString("SelectedChallange", "PoliceChase");
}

void GamePlayManager::ActiveMissionTask() {
  if (challangeName == "Racing") return;
  Show(fadeInOutPanel, true);
  StopCoroutine(countdown_);
  countdown_ = StartCoroutine(StartCount());
  Show(allCheckPoints_Parent, false);
  Show(travelBar, false);
  SetCanvas(mapCanvas, false);
  // Each path through StartCount waits before it frees the car, so this freeze comes first and
  // holds until then.
  SetCarKinematic(true);
}

// ---------------------------------------------------------------- the countdown

Routine GamePlayManager::StartCount() {
  Show(challangePanel, false);
  // The mode sets the length of the wait. A mission waits 0.1 seconds plus three for the numbers,
  // 3.1 in all; free ride adds two, making 5.1; a free ride chase waits two and then four for its
  // animation, six in all.
  int mode = Mode();
  bool chase = challangeName == "PoliceChase";
  if (mode == kModeMission) {
    SetText(countdownText, "");
    Show(challangeAnim, false);
    Show(countdownPanel, true);
    co_await WaitForSeconds{0.1f};
  } else {
    if (mode == kModeFreeRide) {
      SetText(countdownText, "");
      co_await WaitForSeconds{2};
    }
    Show(challangeAnim, false);
    if (chase) {
      Show(fadeInOutPanel, true);
      // The main camera is off while the chase animation plays; the block after the wait must turn
      // it on again.
      if (Camera* c = maincam.get()) c->SetEnabled(false);
      Show(animationObject, true);
      Show(spawnedPoliceCar, false);
      Show(timer, false);
      Show(carCanvas, false);
      co_await WaitForSeconds{4};
    } else {
      Show(countdownPanel, true);
      co_await WaitForSeconds{0.1f};
    }
  }
  // Matches the path that played the animation. In mission mode a leftover "PoliceChase" name
  // still gets the ordinary 3, 2, 1.
  if (chase && mode != kModeMission) {
    Show(fadeInOutPanel, true);
    Show(carCanvas, true);
    Show(timer, false);
    if (Camera* c = maincam.get()) c->SetEnabled(true);
    Show(animationObject, false);
    if (GameObject* police = spawnedPoliceCar.get()) {
      police->SetActive(true);
      if (Rigidbody* body = police->GetComponent<Rigidbody>()) body->SetIsKinematic(false);
    }
    if (playerVehicle)
      if (auto* car = playerVehicle->GetComponent<PlayerCarManager>()) car->StartChasing();
    SetCarKinematic(false);
    SetCanvas(mapCanvas, true);
    Debug::Log("Start Chasing 1");
  } else {
    // The number shown is also the clip index, so clips 1 to 3 belong to the digits and clip 0 to
    // the start.
    for (int n = 3; n >= 1; --n) {
      SetText(countdownText, std::to_string(n));
      PlayClip(playSoundSource, counterSound, static_cast<size_t>(n));
      co_await WaitForSeconds{1};
    }
    PlayClip(playSoundSource, counterSound, 0);
    Show(countdownPanel, false);
    SetCarKinematic(false);
  }
  // The clock runs from the moment the car is free, and an earlier time-out is forgotten.
  TimeScript::TimerOn = true;
  TimeScript::timeup = false;
  if (PlayerPrefs::GetInt("Destruction") == 1) {
    // Destruction levels leave here with the clock stopped and the instructions showing.
    TimeScript::TimerOn = false;
    Show(Nos_fake, false);
    ShowAt(Instruction_Images, 0, true);
    bool boxes = unlockedLevel == 1;
    ShowAt(Instruction_Images, 2, boxes);
    ShowAt(Instruction_Images, 1, !boxes);
  }
  ShowAt(uI, 1, true);
}

// ---------------------------------------------------------------- the end of a level

void GamePlayManager::LevelCompleted() {
  Show(completeMsgPanel, true);
  Show(levelCompleteParticles, true);
  Show(Ad_Sec, false);
  Show(timer, false);
  // Stopped first, so the limit cannot run out while the completion panels are up.
  TimeScript::TimerOn = false;
  SetCanvas(mapCanvas, false);
  int mode = Mode();
  int type = Mission();
  Debug::Log("modeselected " + std::to_string(mode));
  Debug::Log("Misson " + std::to_string(type));
  // The flag lets a level count once even if this is called again. A challenge at progress 3 moves
  // to 4, and StartChallange lowers the flag for the next start.
  if (mode == kModeFreeRide && !isCompleted) {
    std::string key = ProgressKey(challangeName);
    PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + 1);
    isCompleted = true;
  }
  if (mode == kModeMission && !isCompleted) {
    Debug::Log("ModeReward");
    if (const MissionKind* kind = MissionOf(type)) {
      int unlocked = PlayerPrefs::GetInt(kind->unlockKey);
      // The stored unlock value can rise from 9 to 10 and then stays there, with no further
      // completion event.
      if (unlocked <= kMissionLevelCap) {
        PlayerPrefs::SetInt(kind->unlockKey, unlocked + 1);
        analyticsstart(kind->completedEvent, unlocked);
      }
      Debug::Log(kind->rewardLog);
    }
    isCompleted = true;
  }
  SetText(rewardCountText, "0");
  // Two count-ups at once would both add to currentDisplayScore, so the older one is stopped.
  StopCoroutine(countUp_);
  countUp_ = StartCoroutine(CountReward());
}

Routine GamePlayManager::CountReward() {
  co_await WaitForSeconds{1.4f};
  SetCarKinematic(true);
  currentDisplayScore = 0;
  co_await WaitForSeconds{0.2f};
  while (currentDisplayScore < targetScore) {
    // The clamp makes the last frame land exactly on the target, which also ends the loop: at 4990
    // of 5000, a step of 40 gives 5000, not 5030. This changes the label only, not the coins.
    currentDisplayScore = std::clamp(currentDisplayScore + Time::deltaTime() * kCountUpPerSecond, 0.0f, targetScore);
    SetText(rewardCountText, Format::Whole(currentDisplayScore));
    co_await NextFrame{};
  }
}

void GamePlayManager::NoThanks() {
  // Hidden before the two-second wait, because each press starts another payout.
  Show(noThanksBtn, false);
  StartCoroutine(OnLevelCompleted());
}

Routine GamePlayManager::OnLevelCompleted() {
  SetText(rewardCountText, "0");
  co_await WaitForSeconds{2};
  Show(noThanksBtn, true);
  Show(completeMsgPanel, false);
  Show(completedPanel, true);
  Show(Ad_Sec, false);
  // The whole reward is added in one step, however far the count-up has come.
  PlayerPrefs::SetInt("Coins", PlayerPrefs::GetInt("Coins") + static_cast<int>(targetScore));
  SpawnPayoutCoins();
  UpdateValue();
  DestroyFinishedLevelParts();
}

void GamePlayManager::DestroyFinishedLevelParts() {
  std::vector<std::string> names = {"DestructionLevel_3(Clone)", "DestructionLevel_2(Clone)"};
  // Builds "CheckPoint-1(Clone)" to "CheckPoint-6(Clone)". These are names of instances, so
  // renaming the level templates means changing them here too.
  for (int i = 1; i <= 6; ++i) names.push_back("CheckPoint-" + std::to_string(i) + "(Clone)");
  for (const std::string& name : names)
    if (GameObject* found = GameObject::Find(name)) Object::Destroy(found);
}

void GamePlayManager::LevelFailed() {
  // Time nearly stops without reaching zero; StartLevels and StartChallange both set it back to 1.
  Time::SetTimeScale(0.001f);
  // These counters are static and outlive the level, so they are cleared here for the retry.
  PlayerCarManager::checkPointIndex = 0;
  PlayerCarManager::tempcount = 0;
  SetHitsLeft(2);
  if (playerVehicle)
    if (PlayerCarManager* car = playerVehicle->GetComponent<PlayerCarManager>()) car->ResetCollisionFlag();
  SetText(gainPointText, "0");
  if (Image* bar = gainPointBar.get()) bar->SetFillAmount(0);
  Show(failedPanel, true);
  Show(Ad_Sec, false);
  DestroyFinishedLevelParts();
  Show(timer, false);
  TimeScript::TimerOn = false;
  // The event is sent only when a network is reachable. Its name ends in the progress, so progress
  // 3 gives "LevelFailed_3".
  if (Application::internetReachability() != NetworkReachability::NotReachable) {
    std::string progress = std::to_string(PlayerPrefs::GetInt(ProgressKey(challangeName)));
    Analytics::LogEvent("LevelFailed_" + progress);
    Debug::Log("ChallangeSelected_" + challangeName + progress);
  }
}

void GamePlayManager::UpdateHitvalue() {
  Show(hitAnimatedText, true);
  StartCoroutine(HideHitText());
}

Routine GamePlayManager::HideHitText() {
  co_await WaitForSeconds{2};
  Show(hitAnimatedText, false);
  // The count is read after the wait, so the label shows the value current when the hit text goes,
  // including later hits.
  if (GameObject* car = playerVehicle.get())
    if (PlayerCarManager* manager = car->GetComponent<PlayerCarManager>())
      SetText(hpText, std::to_string(manager->collisionCount));
}
