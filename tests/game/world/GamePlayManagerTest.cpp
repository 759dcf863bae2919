// The open world's hub: its wake, enable and start-up sequence, and its operations.
#include <gtest/gtest.h>

#include <limits>

#include "game/menus/MainMenuManager.h"
#include "game/menus/SettingsManager.h"
#include "platform/animation/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/minimap/MiniMap.h"
#include "platform/packages/traffic/TrafficSpawner.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/WorldFixture.h"

namespace {

// Time scale, gravity and solver iterations are first set to other values, so the checks show that
// loading overwrites them and does not merely find the defaults.
TEST_F(WorldTest, WakingAndEnablingSetTheChallengeFlagAndTheWorldsPhysics) {
  PlayerPrefs::SetInt("modeselected", 3);
  Time::SetTimeScale(0.25f);
  Physics::SetGravity({0, 0, 10});
  Physics::SetDefaultSolverIterations(4);
  Load();
  EXPECT_TRUE(GamePlayManager::challangeMode);
  EXPECT_EQ(engine->log().Count("Challange Mode True"), 2);  // on wake and on enable
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(Physics::gravity(), (Vector3{0, -9.81f, 0}));
  EXPECT_FLOAT_EQ(Physics::bounceThreshold(), 2);
  EXPECT_FLOAT_EQ(Physics::sleepThreshold(), 0.005f);
  EXPECT_FLOAT_EQ(Physics::defaultContactOffset(), 0.01f);
  EXPECT_EQ(Physics::defaultSolverIterations(), 15);
  EXPECT_TRUE(Physics::autoSyncTransforms());
  // The step is changed after the load, because it is the first frame of the world, not its wake,
  // that puts it back to 0.02.
  Time::SetFixedDeltaTime(0.005f);
  Frames(1);
  EXPECT_FALSE(GamePlayManager::challangeMode);  // cleared when the world starts
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_FALSE(GamePlayManager::isCarOn);
  StartUp();
  EXPECT_TRUE(GamePlayManager::challangeMode);  // and set again when the race starts with the car
}

TEST_F(WorldTest, FreeRideOrDrivingSchoolLeaveTheChallengeFlagAlone) {
  for (int mode : {1, 2}) {
    PlayerPrefs::SetInt("modeselected", mode);
    // The log is cleared in each round so that text from the earlier mode cannot hide or fake a
    // result.
    engine->log().Clear();
    Load();
    EXPECT_FALSE(GamePlayManager::challangeMode) << mode;
    EXPECT_FALSE(Logged("Challange Mode")) << mode;
  }
}

// Loading the car takes several frames. The first frame runs the start and raises the panel with
// no car yet, and two frames later the car is there and the panel is gone. Code that needs the car
// must wait for that point.
TEST_F(WorldTest, TheStoredCarIsLoadedBehindTheLoadingPanelAndPlacedAtTheRespawnPose) {
  PlayerPrefs::SetInt("SelectedVehicle", 2);
  PlayerPrefs::SetInt("modeselected", 1);
  GamePlayManager& hub = Load();
  Frames(1);
  EXPECT_TRUE(Logged("Start Function Call"));
  EXPECT_TRUE(hub.loadingAssetsPanel->activeSelf());
  EXPECT_FALSE(hub.playerVehicle);
  Frames(2);
  EXPECT_FALSE(hub.loadingAssetsPanel->activeSelf());
  ASSERT_TRUE(hub.playerVehicle);
  GameObject& car = *hub.playerVehicle;
  EXPECT_EQ(car.name(), "Coupe");
  EXPECT_EQ(hub.selectedCarIndex, 2);
  // Placed at the respawn pose (the pose it had when the world finished starting).
  Transform& at = hub.respawnPosition->transform();
  EXPECT_EQ(hub.tempPos, at.position());
  EXPECT_TRUE(hub.tempRotation == at.rotation());
  // The car is a physics body and may settle a little after it is placed, so its position is
  // compared with a tolerance while the stored pose must match exactly.
  EXPECT_LT(Vector3::Distance(car.transform().position(), at.position()), 0.05f);
  // The character stands at the car's starting marker, 2 m to its left.
  Vector3 marker = at.position() + at.rotation() * Vector3{-2, 0, 0};
  EXPECT_LT(Vector3::Distance(hub.tpsPlayer->transform().position(), marker), 0.05f);
  EXPECT_TRUE(Logged("Player Position_NewCars"));
  EXPECT_TRUE(Logged("modeselected GamePlay1"));
  EXPECT_EQ(PlayerPrefs::GetInt("EnteredToGame"), 1);
}

// This value is inside the list of 19 cars, so it is not the range check that changes it. The
// stored choice itself is rewritten on wake, unlike in the out-of-range case, where it is kept.
TEST_F(WorldTest, CarFifteenIsStoredAsCarZeroWhenTheWorldWakes) {
  PlayerPrefs::SetInt("SelectedVehicle", 15);
  GamePlayManager& hub = LoadAndStart();
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedVehicle"), 0);
  EXPECT_EQ(hub.playerVehicle->name(), "Hatchback");
}

TEST_F(WorldTest, ACarOutsideTheListIsLoggedAndCarZeroSpawnsInstead) {
  // The valid indices are 0 to 18, so 19 is the first one past the end. The others are far past it
  // and below zero.
  for (int stored : {19, 40, -3}) {
    SCOPED_TRACE(stored);
    PlayerPrefs::SetInt("SelectedVehicle", stored);
    engine->log().Clear();
    GamePlayManager& hub = LoadAndStart();
    EXPECT_TRUE(Logged("SelectedVehicle " + std::to_string(stored) + " is not in the world's list of 19 cars"));
    ASSERT_TRUE(hub.playerVehicle);
    EXPECT_EQ(hub.playerVehicle->name(), "Hatchback");
    EXPECT_FALSE(hub.loadingAssetsPanel->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedVehicle"), stored);  // the choice itself is kept
  }
}

// The index is valid here but its asset does not load, so the fall-back begins only after the
// first load has failed. One failure is logged, and the world then initialises with car zero as
// usual.
TEST_F(WorldTest, ACarThatFailsToLoadFallsBackToCarZeroOnce) {
  PlayerPrefs::SetInt("SelectedVehicle", 4);
  AssetLoader::Of(*engine).SetFailing("Taxi", true);
  GamePlayManager& hub = Load();
  Frames(8);
  EXPECT_EQ(engine->log().Count("Failed to load the vehicle model!"), 1);
  ASSERT_TRUE(hub.playerVehicle);
  EXPECT_EQ(hub.playerVehicle->name(), "Hatchback");
  EXPECT_TRUE(Logged("modeselected GamePlay"));
}

TEST_F(WorldTest, WhenTheFallBackFailsTooTheLoadingPanelStaysAndTheWorldDoesNotInitialise) {
  PlayerPrefs::SetInt("SelectedVehicle", 4);
  AssetLoader::Of(*engine).SetFailing("Taxi", true);
  AssetLoader::Of(*engine).SetFailing("Hatchback", true);
  GamePlayManager& hub = Load();
  Frames(20);
  // One entry is for the stored car and one for car zero. The 20 frames leave time for a third
  // attempt, which must not happen because car zero would fail again each time.
  EXPECT_EQ(engine->log().Count("Failed to load the vehicle model!"), 2);
  EXPECT_FALSE(hub.playerVehicle);
  // Initialisation hangs on a loaded car. Without one the panel stays up, the character is not
  // placed and the mode is not dispatched.
  EXPECT_TRUE(hub.loadingAssetsPanel->activeSelf());
  EXPECT_FALSE(Logged("modeselected GamePlay"));
  EXPECT_FALSE(Logged("Player Position_NewCars"));
}

// Expected settings for one amount of device memory. The villa flag holds for the first start
// after launch only.
struct TierCase {
  int memory;
  float farClip;
  bool fullTraffic;
  bool minimap;
  bool villa;
};

TEST_F(WorldTest, MemoryTiersSetTheFarClipTrafficMiniMapAndTheVillaStart) {
  // The rows sit on both sides of each limit. Traffic needs more than 3096, and the mini map and
  // the villa need more than 4096. The far clip is 120 below 3072, 300 at exactly 3072, 180 up to
  // 7095 and 300 from 7096.
  const TierCase cases[] = {
      {3071, 120, false, false, false}, {3072, 300, false, false, false}, {3073, 180, false, false, false},
      {3096, 180, false, false, false}, {3097, 180, true, false, false},  {4096, 180, true, false, false},
      {4097, 180, true, true, true},    {7095, 180, true, true, true},    {7096, 300, true, true, true},
  };
  PlayerPrefs::SetInt("modeselected", 1);
  for (const TierCase& c : cases) {
    SCOPED_TRACE(c.memory);
    // The marker is static and survives a reload, so it is cleared to make every row count as a
    // first start. Otherwise only the first large device would begin at the villa.
    GamePlayManager::isShowroomStart = 0;
    GamePlayManager& hub = LoadAndStart(c.memory);
    EXPECT_FLOAT_EQ(hub.maincam->farClipPlane, c.farClip);
    EXPECT_FLOAT_EQ(hub.tpsCam->GetComponentInChildren<Camera>()->farClipPlane, c.farClip);
    EXPECT_FLOAT_EQ(hub.carCamera->GetComponentInChildren<Camera>()->farClipPlane, c.farClip);
    EXPECT_EQ(hub.trafficManager->activeSelf(), c.fullTraffic);
    EXPECT_EQ(hub.trafficSpawner->activeSelf(), c.fullTraffic);
    EXPECT_EQ(hub.nosButton->activeSelf(), c.fullTraffic);
    for (auto& police : hub.policeCars) EXPECT_EQ(police->activeSelf(), c.fullTraffic);
    EXPECT_EQ(hub.Minimap->activeSelf(), c.minimap);
    // The spawner's object may be inactive in the small tiers, but its numbers are set all the
    // same: 4 cars there against 20 where the mini map is on.
    auto* spawner = hub.trafficSpawner->GetComponent<TrafficSpawner>();
    auto* map = hub.Minimap->GetComponentInChildren<MiniMap>(true);
    if (c.minimap) {
      EXPECT_EQ(map->target.get(), hub.playerVehicle.get());
      EXPECT_EQ(spawner->totalCarCount, 20);
    } else {
      EXPECT_EQ(spawner->totalCarCount, 4);
      EXPECT_EQ(spawner->spawnAmount, 5);
    }
    EXPECT_EQ(hub.respawnPosition.get() == hub.villaCarPosition.get(), c.villa);
    EXPECT_EQ(GamePlayManager::isShowroomStart, c.villa ? 1 : 0);
    if (c.villa) {
      EXPECT_EQ(hub.tpsPlayer->transform().position(), hub.villaPlayerPosition->transform().position());
    }
  }
}

TEST_F(WorldTest, OnlyTheFirstWorldStartAfterLaunchBeginsAtTheVilla) {
  // The memory must be above 4096, or no start would use the villa and the test would prove
  // nothing about the first one.
  GamePlayManager& first = LoadAndStart(6144);
  EXPECT_EQ(first.respawnPosition.get(), first.villaCarPosition.get());
  for (int i = 0; i < 3; ++i) {
    GamePlayManager& again = LoadAndStart(6144);
    EXPECT_NE(again.respawnPosition.get(), again.villaCarPosition.get());
    EXPECT_EQ(again.tempPos, again.respawnPosition->transform().position());
  }
  EXPECT_EQ(GamePlayManager::isShowroomStart, 1);
}

// Expected result of one stored mode. A speed of 0 means that the mode leaves the value alone,
// because the test sets it to 0 beforehand.
struct ModeCase {
  int mode;
  float speed;
  std::string challenge;
  size_t hudGroupsShown;  // the first ones
  const char* log;
};

TEST_F(WorldTest, TheStartedWorldDispatchesOnTheChosenMode) {
  // Mode 7 has no branch of its own and must act like mode 2. Mode 1 is the one that shows no HUD
  // group, and mode 3 leaves out the last one.
  const ModeCase cases[] = {
      {0, 0, "", 6, "Mode Selected Level Statrt"}, {1, 130, "", 0, "Mode Selected OpenWorld Statrt"},
      {2, 0, "", 6, "Mode Selected OpenWorld 1"},  {3, 130, "Racing", 5, "Mode Selected Racing Statrt"},
      {7, 0, "", 6, "Mode Selected OpenWorld 1"},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.mode);
    PlayerPrefs::SetInt("modeselected", c.mode);
    engine->log().Clear();
    GamePlayManager& hub = Load(6144);
    // The speed and the check-point set get known values between load and start-up, so whatever
    // differs afterwards was done by the dispatch.
    hub.Car_Set_Speed = 0;
    hub.allCheckPoints_Parent->SetActive(true);
    StartUp();
    EXPECT_FLOAT_EQ(hub.Car_Set_Speed, c.speed);
    EXPECT_EQ(hub.challangeName, c.challenge);
    for (size_t i = 0; i < hub.uI.size(); ++i) EXPECT_EQ(hub.uI[i]->activeSelf(), i < c.hudGroupsShown) << i;
    // Missions and the race hide the check-point set.
    EXPECT_EQ(hub.allCheckPoints_Parent->activeSelf(), c.mode != 0 && c.mode != 3);
    EXPECT_TRUE(Logged(c.log));
    EXPECT_TRUE(Logged("modeselected GamePlay" + std::to_string(c.mode)));
    if (c.mode == 3) {
      // The name appears twice because the logged text already ends in "Racing" before the
      // challenge's name is added.
      EXPECT_TRUE(Logged("Challange Name RacingRacing"));
    }
  }
}

TEST_F(WorldTest, DrivingSchoolLeavesTheCharacterWhereItIsAndPlaysMusicAtThreeTenths) {
  PlayerPrefs::SetInt("modeselected", 2);
  PlayerPrefs::SetFloat("MusicVolume", 0.8f);
  GamePlayManager& hub = Load();
  Vector3 before = hub.tpsPlayer->transform().position();
  StartUp();
  // An exact comparison is possible because nothing may place the character in this mode. The
  // missing log line confirms that the placing step was skipped and did not just land on the same
  // spot.
  EXPECT_EQ(hub.tpsPlayer->transform().position(), before);
  EXPECT_FALSE(Logged("Player Position_NewCars"));
  // The stored 0.8 is ignored for playback. Moving the slider to 0.6 still stores the value and
  // shows "60", so the choice holds for the other modes while the music here stays at 0.3.
  EXPECT_FLOAT_EQ(hub.music->volume(), 0.3f);
  hub.musicSlider->SetValue(0.6f);
  EXPECT_FLOAT_EQ(hub.music->volume(), 0.3f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 0.6f);
  EXPECT_EQ(hub.musicValue->text, "60");
}

TEST_F(WorldTest, StartUpAppliesTheStoredVolumesControlsAndDamage) {
  PlayerPrefs::SetInt("modeselected", 1);
  PlayerPrefs::SetFloat("MusicVolume", 0.5f);
  PlayerPrefs::SetFloat("CarVolume", 0.35f);
  PlayerPrefs::SetFloat("CarDamageValue", 0.7f);
  PlayerPrefs::SetInt("Controls", 2);
  PlayerPrefs::SetInt("Units", 1);
  PlayerPrefs::SetInt("CarsCollected", 4);
  PlayerPrefs::SetInt("MegaRampUnlockedLevel", 3);
  GamePlayManager& hub = LoadAndStart();
  EXPECT_FLOAT_EQ(hub.music->volume(), 0.5f);
  EXPECT_EQ(hub.musicValue->text, "50");
  EXPECT_EQ(hub.carVolumeValue->text, "35");
  auto* controller = hub.playerVehicle->GetComponent<CarController>();
  EXPECT_FLOAT_EQ(controller->maxEngineSoundVolume, 0.35f);
  // The idle sound follows the stored volume at half its strength: 0.35 gives 0.175.
  EXPECT_FLOAT_EQ(controller->idleEngineSoundVolume, 0.175f);
  EXPECT_FLOAT_EQ(hub.carDamageBar->fillAmount(), 0.7f);
  EXPECT_EQ(hub.setting_manager->controllerIndex, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Controls"), 2);
  EXPECT_EQ(hub.speedUnitDisplay->text, "MP/H");
  // The collected cars are shown with one added, so 4 reads as 5, while the ramp levels are shown
  // as stored.
  EXPECT_EQ(hub.unlockCarText->text, "5 /15");
  EXPECT_EQ(hub.completeMissionText->text, "3 /10");
  PlayerPrefs::SetInt("Units", 0);
  hub.UpdateValue();
  EXPECT_EQ(hub.speedUnitDisplay->text, "KM/H");
  // A counter stored at the end of its range shows as it is instead of wrapping round.
  PlayerPrefs::SetInt("CarsCollected", std::numeric_limits<int>::max());
  // Adding one to the largest int would overflow, which is undefined in C++. UpdateValue must
  // leave out the addition at this value.
  hub.UpdateValue();
  EXPECT_EQ(hub.unlockCarText->text, "2147483647 /15");
}

TEST_F(WorldTest, TheDrivingButtonsFollowTheStoredLayoutInTheSameFrameAndEveryFrame) {
  GamePlayManager& hub = LoadAndStart();
  // Positions are compared exactly, because a button is given the position of its marker and does
  // not move towards it.
  auto at = [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
    return a->transform().position() == b->transform().position();
  };
  EXPECT_TRUE(at(hub.gasButton, hub.gasLeftPosition));
  EXPECT_TRUE(at(hub.steeringWheel, hub.steeringPositionLeft));
  // The check follows with no frame in between, so the settings panel must move the buttons itself
  // and not leave that to the hub's next update.
  hub.setting_manager->ControllerLayout(1);  // the panel moves them at once
  EXPECT_TRUE(at(hub.gasButton, hub.gasRightPosition));
  EXPECT_TRUE(at(hub.brakeButton, hub.brakeRightPosition));
  EXPECT_TRUE(at(hub.handbrakeButton, hub.handbrakeRightPosition));
  EXPECT_TRUE(at(hub.leftButton, hub.leftBtnPositionRight));
  EXPECT_TRUE(at(hub.rightButton, hub.rightBtnPositionRight));
  EXPECT_TRUE(at(hub.steeringWheel, hub.steeringPositionRight));
  EXPECT_TRUE(at(hub.Nos_Button, hub.Nos_PositionRight));
  // A button pushed out of place is back after one frame. The hub applies the layout in every
  // update, so any other code that moves these buttons is overruled.
  hub.gasButton->transform().SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_TRUE(at(hub.gasButton, hub.gasRightPosition));
  PlayerPrefs::SetInt("ControlLayout", 5);  // any other value than 0 is the right layout
  Frames(1);
  EXPECT_TRUE(at(hub.gasButton, hub.gasRightPosition));
  PlayerPrefs::SetInt("ControlLayout", 0);
  Frames(1);
  EXPECT_TRUE(at(hub.Nos_Button, hub.Nos_PositionLeft));
}

TEST_F(WorldTest, PauseIsRefusedWhileTheCarIsDestroyedOrAlmostWrecked) {
  // The bar starts full, so the first refusal can only come from the destroyed flag.
  PlayerPrefs::SetFloat("CarDamageValue", 1);
  GamePlayManager& hub = LoadAndStart();
  hub.isdestroySpawn = true;
  hub.OnClickPause(true);
  EXPECT_FALSE(hub.isPaused);
  hub.isdestroySpawn = false;
  // The limit itself still refuses: 0.05 does not pause and 0.051 does.
  hub.carDamageBar->SetFillAmount(0.05f);
  hub.OnClickPause(true);
  EXPECT_FALSE(hub.isPaused);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  hub.carDamageBar->SetFillAmount(0.051f);
  hub.OnClickPause(true);
  EXPECT_TRUE(hub.isPaused);
}

TEST_F(WorldTest, PauseSlowsTheWorldAndResumeRestoresIt) {
  PlayerPrefs::SetInt("modeselected", 1);
  PlayerPrefs::SetFloat("CarDamageValue", 1);
  GamePlayManager& hub = LoadAndStart(6144);
  hub.Ad_Sec->SetActive(true);
  engine->log().Clear();
  ASSERT_TRUE(hub.Minimap->activeSelf());
  EXPECT_FALSE(hub.carCanvas->GetComponent<Canvas>()->enabled());  // the world starts on foot
  // The canvas is switched on by hand, as it is already off on foot and the pause could not be
  // seen to hide it.
  hub.carCanvas->GetComponent<Canvas>()->SetEnabled(true);
  hub.OnClickPause(true);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f);
  EXPECT_TRUE(hub.pausePanel->activeSelf());
  EXPECT_FALSE(hub.Ad_Sec->activeSelf());
  EXPECT_FALSE(hub.Minimap->activeSelf());
  EXPECT_FALSE(hub.carCanvas->GetComponent<Canvas>()->enabled());  // on foot
  // The log is cleared after start-up, so both entries come from this one call to pause.
  EXPECT_EQ(engine->log().Count("Game is Paused True"), 2);
  hub.OnClickPause(false);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(hub.pausePanel->activeSelf());
  EXPECT_TRUE(Logged("Game is Resumed False"));
  EXPECT_TRUE(Logged("Game is Paused False"));
  // With the player in the car, the same pause must leave the driving canvas on.
  GamePlayManager::isCarOn = true;
  hub.OnClickPause(true);
  EXPECT_TRUE(hub.carCanvas->GetComponent<Canvas>()->enabled());
  // The mini map has a resume call of its own, and this shows that it works without
  // OnClickPause(false) before it.
  hub.OnresumeMinimP();
  EXPECT_TRUE(hub.Minimap->activeSelf());
}

TEST_F(WorldTest, TheLeaveButtonShowsInARunningChallengeOrMenuMission) {
  struct Case {
    int mode;
    bool challenge;
    bool mission;
    bool shown;
  };
  // In mode 0 only the mission flag counts, and in the other modes only the challenge flag. The
  // rows with the wrong flag set show that neither one stands in for the other.
  const Case cases[] = {{1, true, false, true},  {1, false, true, false}, {3, true, false, true},
                        {0, true, false, false}, {0, false, true, true},  {0, false, false, false}};
  PlayerPrefs::SetFloat("CarDamageValue", 1);
  GamePlayManager& hub = LoadAndStart();
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("modeselected", c.mode);
    GamePlayManager::challangeMode = c.challenge;
    GamePlayManager::LevelseMode = c.mission;
    // The game is not resumed between the rows, so every call to pause must work the button out
    // anew, even when already paused.
    hub.OnClickPause(true);
    EXPECT_EQ(hub.leavechallangebtn->activeSelf(), c.shown) << c.mode << c.challenge << c.mission;
  }
  PlayerPrefs::SetInt("modeselected", 1);
  GamePlayManager::challangeMode = true;
  hub.OnClickPause(true);
  // The button is on from the call before. With the race object active, clearing the flag and
  // pausing again must not turn it off.
  hub.racingObject->SetActive(true);  // a race keeps the button as it is
  GamePlayManager::challangeMode = false;
  hub.OnClickPause(true);
  EXPECT_TRUE(hub.leavechallangebtn->activeSelf());
}

TEST_F(WorldTest, TheMiniMapComesBackOnResumeOnlyOnLargeDevicesAndNeverInDrivingSchool) {
  // 4096 is the last size without a mini map, so resuming must not switch on what start-up left
  // off.
  GamePlayManager& small = LoadAndStart(4096);
  small.OnresumeMinimP();
  EXPECT_FALSE(small.Minimap->activeSelf());
  PlayerPrefs::SetInt("modeselected", 2);
  GamePlayManager& school = LoadAndStart(8192);
  // Start-up does show the map here, as the memory allows it. It is the resume that takes it away
  // in driving school.
  EXPECT_TRUE(school.Minimap->activeSelf());
  school.OnresumeMinimP();
  EXPECT_FALSE(school.Minimap->activeSelf());
}

TEST_F(WorldTest, HomeLoadsTheMainMenuNineSecondsLater) {
  GamePlayManager& hub = LoadAndStart();
  MainMenuManager::isGarageOn = true;
  GamePlayManager::challangeMode = true;
  // The scale is lowered first, as it would be behind the pause panel, to show that going home
  // restores normal speed.
  Time::SetTimeScale(0.5f);
  hub.OnClickHome();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(hub.Loading->activeSelf());
  // The scene must still be the world's at 8.9 s and the menu's at 9.1 s. The flags are read after
  // the change because they are static and carry over into the menu.
  Seconds(8.9);
  EXPECT_EQ(engine->activeScene().name, "GamePlay");
  Seconds(0.2);
  EXPECT_EQ(engine->activeScene().name, "MainMenu");
  EXPECT_FALSE(MainMenuManager::isGarageOn);
  EXPECT_FALSE(GamePlayManager::challangeMode);
}

TEST_F(WorldTest, SmallOperationsOfTheHub) {
  GamePlayManager& hub = LoadAndStart();
  hub.Mode_Change(3);
  EXPECT_EQ(PlayerPrefs::GetInt("modeselected"), 3);
  EXPECT_TRUE(hub.Loading->activeSelf());
  hub.Mode_Change_Cancel();
  EXPECT_EQ(PlayerPrefs::GetInt("ModeChangeCancel"), 1);

  auto* body = hub.playerVehicle->GetComponent<Rigidbody>();
  // Opening the map holds the car by making its body kinematic. It stays held until releasecar is
  // called, so whoever closes the map has to make that call.
  hub.MapOpen(true);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_TRUE(Logged("Map off"));
  hub.releasecar();
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(Logged("Release Car Kinematic"));

  hub.MobileOnOff(true);
  EXPECT_TRUE(hub.tpsPlayer->GetComponent<Animator>()->GetBool("isMobile"));
  EXPECT_EQ(hub.tpsPlayer->GetComponent<Animator>()->GetLayerWeight(6), 1);  // the phone layer
  hub.MobileOnOff(false);
  EXPECT_FALSE(hub.tpsPlayer->GetComponent<Animator>()->GetBool("isMobile"));
  EXPECT_EQ(hub.tpsPlayer->GetComponent<Animator>()->GetLayerWeight(6), 0);

  hub.TrafficActive(false);
  EXPECT_FALSE(hub.trafficCarsContainer->activeSelf());
  hub.LoadingAssets(true);
  EXPECT_TRUE(hub.loadingAssetsPanel->activeSelf());

  // The event name is the text joined with the number. The second call uses another number, so its
  // absence cannot be confused with the entry already in the log.
  hub.analyticsstart("Level_", 12);
  EXPECT_TRUE(Logged("[analytics] event Level_12"));
  engine->device().reachability = NetworkReachability::NotReachable;
  hub.analyticsstart("Level_", 13);
  EXPECT_FALSE(Logged("Level_13"));
}

TEST_F(WorldTest, TheRepairIconIsStillForARepairedCarAndPulsesOtherwise) {
  GamePlayManager& hub = LoadAndStart();
  auto* icon = hub.carRepairIcon->GetComponent<Image>();
  auto* pulse = hub.carRepairIcon->GetComponent<Animator>();
  // The icon is tilted by hand so that its return to identity is visible. A pulse that stops in
  // mid-swing would leave a similar tilt.
  hub.carRepairIcon->transform().SetLocalEulerAngles({0, 0, 30});
  // The icon is not refreshed at once, so the test gives it about a second before looking, here
  // and again after the controller is removed.
  Seconds(1.1);
  EXPECT_EQ(icon->color, Color::white());
  EXPECT_FALSE(pulse->enabled());
  EXPECT_TRUE(hub.carRepairIcon->transform().localRotation() == Quaternion::identity());
  // Without a controller that reports the car repaired, the icon turns yellow and pulses.
  Object::Destroy(hub.playerVehicle->GetComponent<CarController>());
  Seconds(1);
  EXPECT_EQ(icon->color, Color(1, 0.92f, 0.016f, 1));
  EXPECT_TRUE(pulse->enabled());
}

TEST_F(WorldTest, TheCasinoStartMarkerIsKeptAndAFirstStartIsRemembered) {
  // An ordinary start stores 1 under this key. A 2 that is already there must survive, so the
  // write has to depend on the present value.
  PlayerPrefs::SetInt("EnteredToGame", 2);
  LoadAndStart();
  EXPECT_EQ(PlayerPrefs::GetInt("EnteredToGame"), 2);
}

TEST_F(WorldTest, AnArcadeReturnHidesTheWeaponAlert) {
  GamePlayManager& hub = Load();
  // The flag and the panel are set after the wake and before the start, because it is the start-up
  // that reacts to them.
  GamePlayManager::isAcradeGame = true;
  hub.weaponAlertPanel->SetActive(true);
  StartUp();
  EXPECT_FALSE(hub.weaponAlertPanel->activeSelf());
}

TEST_F(WorldTest, TheHubsInstanceIsKeptUntilItsSceneIsGone) {
  GamePlayManager& hub = Load();
  EXPECT_EQ(GamePlayManager::Instance.get(), &hub);
  // Loading another scene destroys the hub, after which the static reference must test as empty.
  // The local reference must not be used from here on.
  engine->LoadSceneNow(1);
  EXPECT_FALSE(GamePlayManager::Instance);
}
}  // namespace
