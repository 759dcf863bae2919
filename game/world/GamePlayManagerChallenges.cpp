// The hub's challenge offer, repeated while the player drives freely, and the level
// panels' buttons: retry, next, restart, replay, leave, back to the open world, and the
// race's exit and restart.
#include "game/frame/AdmobAdsManager.h"
#include "game/menus/SettingsManager.h"
#include "game/player/PlayerCarManager.h"
#include "game/world/GamePlayManager.h"
#include "game/world/GamePlayManagerLevels.h"
#include "game/world/TimeScript.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/packages/minimap/MiniMap.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

using namespace levels;

namespace {
// `challenge` is the internal name copied to challangeName; `title` is only what the player reads.
struct Offer {
  const char* challenge;
  const char* title;
};

// The order is the order in which offers come round, and notificationIconSprite is read with the
// same index, so both lists must be rearranged together.
const Offer kOffers[GamePlayManager::kChallengeOffers] = {
    {"Racing", "RACE CHALLENGE"},           {"Parkour", "PARKOUR"},
    {"PoliceChase", "POLICE CHASE"},        {"CheckPointChallange", "CHECKPOINTS HUNT"},
    {"Destruction", "DESTRUCTION"},         {"MegaRamp", "MEGA RAMPS"},
};
}  // namespace

// ---------------------------------------------------------------- the offer

void GamePlayManager::ShowNotification() {
  // An offer comes up only while the player drives freely, with no police light and no challenge
  // or casino panel showing. A refused call returns before challangeIndex moves, so the same offer
  // is still next.
  if (challangeMode || !showMission || Showing(policeLight) || Showing(challangePanel) || Showing(casinoPanel) ||
      !isCarOn)
    return;
  SetChallengeNotification(challangeIndex);
  Show(challangeNotificationPanel, true);
  NotificationOfftimer = 10;
  StartCoroutine(NotificationOff());
  isShowAd = false;
  // Wraps after the last offer: (5 + 1) % 6 is 0, so RACE CHALLENGE follows MEGA RAMPS.
  challangeIndex = (challangeIndex + 1) % kChallengeOffers;
}

// An index outside the table leaves the previous offer in place. Text and icon are optional: with
// fewer sprites than offers, the name and title still change and the old icon stays.
void GamePlayManager::SetChallengeNotification(int index) {
  if (index < 0 || index >= kChallengeOffers) return;
  const Offer& offer = kOffers[index];
  challangeName = offer.challenge;
  if (Text* t = notificationTitleText.get()) t->text = offer.title;
  if (Image* icon = notificationImageIcon.get(); icon && static_cast<size_t>(index) < notificationIconSprite.size())
    icon->sprite = notificationIconSprite[static_cast<size_t>(index)];
}

// Counts down from 10 in one-second steps and accepts when the counter reaches 1, which is after
// nine seconds. The conditions are checked again at that moment; if one fails, the loop runs on to
// 0 and accepts nothing.
Routine GamePlayManager::NotificationOff() {
  while (NotificationOfftimer > 0) {
    co_await WaitForSeconds{1};
    NotificationOfftimer -= 1;
    if (Text* t = notificationTimeText.get())
      t->text = "AUTOMATICALLY ACCEPT IN 0" + std::to_string(NotificationOfftimer) + " SECONDS";
    // The player may have left the car or gone indoors since the offer came up.
    if (NotificationOfftimer == 1 && !isShowAd && !challangeMode && !Showing(casinoPanel) && isCarOn &&
        showMission) {
      Show(challangeNotificationPanel, false);
      NotificationOfftimer = 10;
      // With the police light on, the offer is closed without being accepted. Otherwise the accept
      // button's own onClick runs, so an automatic start takes the same path as a tap.
      if (!Showing(policeLight) && !Showing(casinoPanel))
        if (GameObject* accept = challangestartBtn.get())
          if (Button* button = accept->GetComponent<Button>()) button->onClick.Invoke();
      co_return;
    }
  }
}

// ---------------------------------------------------------------- level panels

void GamePlayManager::OnClickRetry() {
  Show(failedPanel, false);
  // These counters and timer flags are static and do not go away with the failed level, so they
  // are reset before the next start.
  PlayerCarManager::checkPointIndex = 0;
  PlayerCarManager::tempcount = 0;
  TimeScript::timeup = false;
  TimeScript::TimerOn = true;
  // A destruction level gets its clock set to 70 again, as the time left over from the failed try
  // would otherwise carry on.
  if (PlayerPrefs::GetInt("Destruction") == 1)
    if (TimeScript* clock = TimeScript::Instance.get()) clock->time = 70;
  // Missions restart through StartLevels, everything else through StartChallange, whose argument
  // is ignored.
  if (Mode() != kModeMission) {
    StartChallange("");
  } else {
    Show(allCheckPoints_Parent, false);
    StartLevels(0);
  }
}

// Moves on to the following level: stored progress is raised first and the level started
// afterwards, so the start finds the new number.
void GamePlayManager::OnClickNext() {
  SwitchWeather();
  // The indexing relies on Range leaving out its upper bound: with 4 positions it may give 0 to 3.
  // An empty list keeps the current respawn position.
  if (!spawnPosition.empty())
    respawnPosition = spawnPosition[static_cast<size_t>(Random::Range(0, static_cast<int>(spawnPosition.size())))];
  for (const Ref<GameObject>* hidden :
       {&levelCompleteParticles, &completedPanel, &challangePanel, &carEnterBtn, &carExitBtn})
    Show(*hidden, false);
  Show(fadeInOutPanel, true);
  SetCarKinematic(false);
  int mode = Mode();
  if (mode != kModeMission) {
    // A skipped level (the video) counts as passed, or the same level would come again.
    if (mode == kModeFreeRide && !isCompleted) {
      // Progress is kept per challenge. With 4 stored, skipping writes 5; a completed level is
      // left alone here, so it is not counted twice.
      std::string key = ProgressKey(challangeName);
      PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + 1);
    }
    StartChallange("");
    return;
  }
  // A mission without a progress key is started again with nothing stored.
  if (const char* key = MissionLevelKey(Mission())) PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + 1);
  Show(allCheckPoints_Parent, false);
  StartLevels(0);
}

// Restarts from the pause or end panels. Outside a challenge the whole scene is reloaded; inside
// one, only the level is unloaded and started again, so the world and its car stay loaded.
void GamePlayManager::OnClickRestart() {
  // The time scale is global and would carry a pause over into the restarted level or reloaded
  // scene.
  Time::SetTimeScale(1);
  TimeScript::TimerOn = false;
  if (challangeName == "Racing") PlayerPrefs::SetInt("modeselected", kModeFreeRide);
  if (!challangeMode) {
    ReloadWorld();
    return;
  }
  for (const Ref<GameObject>* hidden : {&levelCompleteParticles, &completedPanel, &failedPanel, &pausePanel,
                                        &challangePanel, &carEnterBtn, &carExitBtn})
    Show(*hidden, false);
  Show(fadeInOutPanel, true);
  SetCarKinematic(false);
  UnloadLevel();
  if (Mode() != kModeMission) {
    StartChallange("");
  } else {
    Show(allCheckPoints_Parent, false);
    StartLevels(0);
  }
}

// Clears the panels and unloads the level but starts none itself.
void GamePlayManager::OnClickReplay() {
  Show(fadeInOutPanel, true);
  for (const Ref<GameObject>* hidden : {&levelCompleteParticles, &carEnterBtn, &carExitBtn, &challangePanel})
    Show(*hidden, false);
  SetCarKinematic(false);
  UnloadLevel();
}

// Returns to free driving without a scene reload, so everything a level changed has to be undone
// by hand here: HUD, mode flags, timer, pause, map target, level object, car pose and, where
// memory allows, traffic and police.
void GamePlayManager::LeaveChallange() {
  PlayerPrefs::SetString("SelectedChallange", "");
  SwitchWeather();
  if (!respawnPosition) {
    if (!spawnPosition.empty())
      respawnPosition = spawnPosition[static_cast<size_t>(Random::Range(0, static_cast<int>(spawnPosition.size())))];
    return;
  }
  ShowOpenWorldHud();
  TimeScript::TimerOn = false;
  isCompleted = false;
  // LevelRunning needs this flag as well as a loaded level, so it reads false from here on, even
  // before UnloadLevel is reached.
  challangeMode = false;
  LevelseMode = false;
  for (const Ref<GameObject>* hidden : {&pointBar, &challangePanel, &checkPointPrefeb}) Show(*hidden, false);
  SetCarKinematic(false);
  Show(timer, false);
  Show(checkPointParticles, false);
  OnClickPause(false);
  for (const Ref<GameObject>* hidden : {&failedPanel, &completedPanel, &levelCompleteParticles}) Show(*hidden, false);
  Car_Set_Speed = 130;
  if (Minimap)
    if (MiniMap* map = Minimap->GetComponentInChildren<MiniMap>(true)) map->SetTarget(playerVehicle.get());
  UnloadLevel();
  if (GameObject* car = playerVehicle.get()) {
    // The car goes back to the remembered pose, 10 units along the world's negative x axis
    // whatever way it faces: a tempPos x of 50 puts it at 40.
    car->transform().SetPositionAndRotation(tempPos + Vector3{-10, 0, 0}, tempRotation);
    if (Rigidbody* body = car->GetComponent<Rigidbody>()) {
      // Without this the car would keep the speed and spin it had in the level after being moved.
      body->SetVelocity({});
      body->SetAngularVelocity({});
    }
  }
  Show(allCheckPoints_Parent, true);
  int memory = SystemInfo::systemMemorySize();
  // Both limits are exclusive. A device reporting 4000 gets the traffic but neither the map nor
  // the parked police, one reporting 6000 gets all three, and one reporting 3000 gets none.
  if (memory > 3096) Show(trafficCarsContainer, true);
  if (memory > 4096) {
    Show(Minimap, true);
    if (Canvas* c = mapCanvas.get()) c->SetEnabled(true);
    Show(policeCarsParent, true);
  }
  // Applies the stored control choice again for open-world driving.
  if (SettingsManager* settings = setting_manager.get())
    settings->ApplyMobileController(PlayerPrefs::GetInt("Controls"));
}

void GamePlayManager::ShowOpenWorldHud() {
  for (const Ref<GameObject>* shown : {&Nos_fake, &travelBar, &shopBtn, &cameraBtn, &musicBtn, &carResetBtn,
                                       &mobileBtn, &healthBar, &carExitBtn})
    Show(*shown, true);
}

// Free ride is stored before the reload, since only stored values and statics reach the new hub;
// the mode chosen before would otherwise be started again.
void GamePlayManager::OnBacktoOpenWorld() {
  Time::SetTimeScale(1);
  TimeScript::TimerOn = false;
  SwitchWeather();
  PlayerPrefs::SetInt("modeselected", kModeFreeRide);
  ReloadWorld();
}

// Loads the active scene anew, which discards the hub's own fields. The time scale, statics such
// as TimerOn and stored values survive, so callers set those first.
void GamePlayManager::ReloadWorld() { SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex); }

// ---------------------------------------------------------------- the race's panels

void GamePlayManager::OnClickExitRace() {
  // Must come first: ReloadAfterRaceExit waits in scaled time and would never finish while the
  // game is paused. The ad is asked for after 1 second and the world reloads after 4.
  Time::SetTimeScale(1);
  ShowInterstiatial();
  Show(Loading, true);
  StartCoroutine(ReloadAfterRaceExit());
}

void GamePlayManager::ShowInterstiatial() {
  // Keeps NotificationOff from accepting an offer by itself while an ad is due; ShowNotification
  // clears it with the next offer.
  isShowAd = true;
  StartCoroutine(InterstitialAfterASecond());
}

Routine GamePlayManager::InterstitialAfterASecond() {
  // Real time, so the delay also passes when the time scale is zero.
  co_await WaitForSecondsRealtime{1};
  Show(showingAdtextPanel, false);
  if (AdmobAdsManager* ads = mediationHandler.get()) ads->ShowInterstitial();
}

Routine GamePlayManager::ReloadAfterRaceExit() {
  co_await WaitForSeconds{4};
  Show(Loading, false);
  TimeScript::TimerOn = false;
  // Storing free ride makes the reloaded world open for driving and not start the race again;
  // OnClickRestartRace stores the racing mode for the opposite result.
  if (challangeName == "Racing") PlayerPrefs::SetInt("modeselected", kModeFreeRide);
  ReloadWorld();
}

void GamePlayManager::OnClickRestartRace() {
  Time::SetTimeScale(1);
  TimeScript::TimerOn = false;
  if (challangeName == "Racing") PlayerPrefs::SetInt("modeselected", kModeRacing);
  ReloadWorld();
}
