// The hub's levels: which level each mission and challenge plays and reports, the
// countdown, completion and its count-up and payout, failure, and bad level data.
#include <gtest/gtest.h>

#include "game/player/PlayerCarManager.h"
#include "platform/media/Camera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Ui.h"
#include "tests/support/LevelFixture.h"

namespace {

// One level start and what it must produce. The level name is that of the instantiated prefab, so
// it ends in "(Clone)", and its number is one above the zero-based stored value: stored 3 plays
// CheckPoint-4. The event carries the zero-based number.
struct LevelCase {
  const char* name;
  int mode;        // 0: the mission "Misson" = type; 1: the challenge `challenge`
  int type;
  const char* challenge;
  int stored;      // the mission's level key or the challenge's progress
  const char* level;
  const char* event;
  float clock;     // -1: the clock is left as it was
};

// gtest appends this to the test's name, so case names must be unique and hold only letters,
// digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<LevelCase>& info) { return info.param.name; }

class LevelIndexTest : public LevelTest, public ::testing::WithParamInterface<LevelCase> {};

// A mission is started by its helper alone, while a challenge is started from inside a world that
// already runs in mode 1. Both must end in the same state, which is why the checks after the
// branch are shared.
TEST_P(LevelIndexTest, PlaysTheCappedLevelAndReportsTheStartEvent) {
  const LevelCase& c = GetParam();
  if (c.mode == 0) {
    StartMission(c.type, c.stored);
  } else {
    StartWorld(1);
    StartChallenge(c.challenge, c.stored);
  }
  EXPECT_EQ(LevelName(), c.level);
  EXPECT_TRUE(Event(c.event)) << c.event;
  EXPECT_FALSE(hub->loadingAssetsPanel->activeSelf());
  // Rows whose level does not set the clock carry -1 and skip this check.
  if (c.clock >= 0) {
    EXPECT_FLOAT_EQ(Clock(), c.clock);
  }
  EXPECT_TRUE(GamePlayManager::challangeMode);
  EXPECT_TRUE(GamePlayManager::isCarOn);
  // The challenge flag is true for both kinds of level, so LevelseMode is the one that tells a
  // mission from a challenge.
  EXPECT_EQ(GamePlayManager::LevelseMode, c.mode == 0);
  // The car stands at the level's start, held until the countdown's go.
  ASSERT_NE(Handler(), nullptr);
  Vector3 start = Handler()->startingPosition->transform().position();
  // The comparison leaves 0.1 of slack instead of asking for the exact position. The kinematic
  // body is what holds the car there until the count ends.
  EXPECT_LT(Vector3::Distance(Car()->transform().position(), start), 0.1f);
  EXPECT_TRUE(Car()->GetComponent<Rigidbody>()->isKinematic());
}

// The caps differ by path. As a mission, stored 12 plays CheckPoint-10 and reports 9, while as a
// challenge it plays CheckPoint-9 and reports 8. The checkpoint clocks here fit 50 + 5 x index:
// index 3 gives 65, 8 gives 90 and 9 gives 95. Most capped rows report the capped index, but
// Destruction, like the chase, reports the stored value: 5 plays level 2 and is still sent as 5.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelIndexTest,
    ::testing::Values(
        LevelCase{"CheckpointMission", 0, 0, "", 3, "CheckPoint-4(Clone)", "MissionSelected_CheckpointLevel3", 65},
        LevelCase{"CheckpointMissionCapped", 0, 0, "", 12, "CheckPoint-10(Clone)", "MissionSelected_CheckpointLevel9",
                  95},
        LevelCase{"DestructionMission", 0, 1, "", 1, "DestructionLevel_2(Clone)", "MissionSelected_DestructionLevel1",
                  70},
        LevelCase{"MegaRampMission", 0, 2, "", 4, "NewMegaRamp_5(Clone)", "MissionSelected_MegaRampLevel4", -1},
        LevelCase{"ParkourMissionCapped", 0, 3, "", 20, "Parkour_10(Clone)", "MissionSelected_ParkourLevel9", -1},
        LevelCase{"MegaRampChallenge", 1, 0, "MegaRamp", 3, "MegaRamp_4(Clone)", "OpenWorld_MegaRampLevel3", 600},
        LevelCase{"MegaRampChallengeCapped", 1, 0, "MegaRamp", 15, "MegaRamp_10(Clone)", "OpenWorld_MegaRampLevel9",
                  600},
        LevelCase{"PoliceChase", 1, 0, "PoliceChase", 1, "PoliceChase_2(Clone)", "PoliceChase_Level1", 2000},
        // Past the three chases: the last one plays, the event keeps the stored value.
        LevelCase{"PoliceChaseClamped", 1, 0, "PoliceChase", 7, "PoliceChase_3(Clone)", "PoliceChase_Level7", 2000},
        LevelCase{"Destruction", 1, 0, "Destruction", 0, "DestructionLevel_1(Clone)", "OpenWorld_DestructionLevel0", 70},
        LevelCase{"DestructionCapped", 1, 0, "Destruction", 5, "DestructionLevel_2(Clone)",
                  "OpenWorld_DestructionLevel5", 70},
        LevelCase{"CheckpointChallengeCapped", 1, 0, "CheckPointChallange", 12, "CheckPoint-9(Clone)",
                  "OpenWorld_CheckpointLevel8", 90},
        LevelCase{"Parkour", 1, 0, "Parkour", 2, "Parkour_3(Clone)", "OpenWorld_ParkourLevel2", 600},
        LevelCase{"NewMegaRampCapped", 1, 0, "NewMegaRamp", 11, "NewMegaRamp_10(Clone)", "OpenWorld_NewMegaRampLevel9",
                  600}),
    CaseName);

// A ramp mission replaces the selected car, so the hub must point at the new one and the old
// object must be out of the scene. Code that kept a pointer to the first car would be left with a
// destroyed object.
TEST_F(LevelTest, RampLevelsSwapTheCarForTheRampCar) {
  StartMission(2, 0);
  EXPECT_EQ(Car()->name(), "MegaRampCar");
  EXPECT_EQ(hub->challangeName, "NewMegaRamp");
  EXPECT_TRUE(hub->hpBar->activeSelf());
  EXPECT_TRUE(hub->levelbar->activeSelf());
  // The bar counts from one, so stored level 0 is shown as "1".
  EXPECT_EQ(hub->levelText->text, "1");
  EXPECT_FLOAT_EQ(hub->Car_Set_Speed, 100);
  EXPECT_EQ(Named("Hatchback"), nullptr);  // the old car is gone
}

// A race goes through the same start call as the other challenges but instantiates no level. It
// turns on its own object and switches off the hub's canvas and the player's car instead, so code
// that runs for every challenge must cope with an empty level here.
TEST_F(LevelTest, ARaceLoadsNothingAndHidesTheWorld) {
  StartWorld(1);
  StartChallenge("Racing", 0);
  EXPECT_EQ(hub->level.get(), nullptr);
  EXPECT_TRUE(hub->racingObject->activeSelf());
  EXPECT_FALSE(hub->uiCanvas->activeSelf());
  EXPECT_FALSE(Car()->activeSelf());
  // Index 5 is the group that a race leaves hidden while the five before it may stay on.
  EXPECT_FALSE(hub->uI[5]->activeSelf());
  EXPECT_FLOAT_EQ(hub->Car_Set_Speed, 130);
  EXPECT_TRUE(Logged("Race Mode Started"));
  EXPECT_FALSE(hub->countdownPanel->activeSelf());  // the race kit counts in itself
}

TEST_F(LevelTest, ACheckpointLevelShowsItsCountAndMarksItsFirstCheckpoint) {
  StartMission(0, 0);
  // The handler is dereferenced below for its first checkpoint, so the test has to stop here if
  // there is none.
  ASSERT_NE(Handler(), nullptr);
  EXPECT_EQ(hub->checkpointCollect->text, "0 / 3");
  EXPECT_TRUE(hub->timer->activeSelf());
  EXPECT_TRUE(hub->checkPointBar->activeSelf());
  EXPECT_TRUE(hub->ClockIcon->activeSelf());
  EXPECT_TRUE(hub->checkPointParticles->activeSelf());
  // One particle object serves as the marker and is moved to the checkpoint to reach next, so at
  // the start it must stand exactly on the front of the handler's list.
  EXPECT_EQ(hub->checkPointParticles->transform().position(),
            Handler()->checkPoints.front()->transform().position());
  // The open world's own checkpoint set is hidden, which leaves the level's checkpoints as the
  // ones in play.
  EXPECT_FALSE(hub->allCheckPoints_Parent->activeSelf());
}

// ---------------------------------------------------------------- the countdown

TEST_F(LevelTest, AMissionCountsInAtOnceAndAChallengeTwoSecondsLater) {
  // The two modes differ only in the wait before "3". From there on both run through the same
  // checks, one second per number.
  struct Case {
    int mode;
    double beforeCount;  // the level started a few frames ago; "3" comes 0.1 s or 2.1 s after
  };
  for (Case c : {Case{0, 0}, Case{1, 1.95}}) {
    SCOPED_TRACE(c.mode);
    if (c.mode == 0)
      StartMission(0, 0);
    else {
      StartWorld(1);
      StartChallenge("CheckPointChallange", 0);
    }
    // A challenge is checked at about 1.95 s, when the text must still be empty, and again 0.1 s
    // later, just past its two seconds. A mission waits nothing here and shows "3" within the 0.1
    // s.
    Seconds(c.beforeCount);
    EXPECT_EQ(hub->countdownText->text, "");
    Seconds(0.1);
    EXPECT_TRUE(hub->countdownPanel->activeSelf());
    EXPECT_EQ(hub->countdownText->text, "3");
    EXPECT_EQ(hub->playSoundSource->lastOneShot().name, "CountThree");
    Seconds(1);
    EXPECT_EQ(hub->countdownText->text, "2");
    Seconds(1);
    EXPECT_EQ(hub->countdownText->text, "1");
    // At "1" the car is still held and the clock still off. Both change on the go, one second
    // later, so the player loses no time to the count.
    EXPECT_TRUE(Car()->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(TimeScript::TimerOn);
    Seconds(1);
    EXPECT_FALSE(hub->countdownPanel->activeSelf());
    EXPECT_EQ(hub->playSoundSource->lastOneShot().name, "CountGo");
    EXPECT_FALSE(Car()->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(TimeScript::TimerOn);
  }
}

// The clock stays off even after the count, unlike in a checkpoint level. What differs between
// destruction levels is the goal on display: boxes or points, never both.
TEST_F(LevelTest, ADestructionLevelKeepsTheClockOffAndShowsItsInstructions) {
  struct Case {
    int level;
    bool boxes;
  };
  // Level 4 behaves like level 0, so the box display belongs to the stored value 1 exactly and not
  // to every level from 1 up.
  for (Case c : {Case{1, true}, Case{0, false}, Case{4, false}}) {
    SCOPED_TRACE(c.level);
    StartMission(1, c.level);
    CountIn();
    EXPECT_FALSE(TimeScript::TimerOn);
    EXPECT_FALSE(hub->Nos_fake->activeSelf());
    EXPECT_TRUE(hub->Instruction_Images[0]->activeSelf());
    // Image 0 shows in all three cases, while images 1 and 2 exclude each other, as do the box
    // icon and the point bar.
    EXPECT_EQ(hub->Instruction_Images[2]->activeSelf(), c.boxes);
    EXPECT_EQ(hub->Instruction_Images[1]->activeSelf(), !c.boxes);
    EXPECT_EQ(hub->DistructionBoxIcon->activeSelf(), c.boxes);
    EXPECT_EQ(hub->pointBar->activeSelf(), !c.boxes);
    EXPECT_EQ(PlayerPrefs::GetInt("Destruction"), 1);
  }
}

// A chase waits the same two seconds as other challenges, but then an animation with the main
// camera switched off takes the place of the numbers. The end of that animation has to do what the
// go does elsewhere, which is to release the car.
TEST_F(LevelTest, APoliceChaseOpensWithTheArrestIntroInsteadOfTheCount) {
  StartWorld(1);
  StartChallenge("PoliceChase", 0);
  EXPECT_EQ(PlayerPrefs::GetString("SelectedChallange"), "PoliceChase");
  EXPECT_TRUE(Logged("Challange Name at StartPoliceChase"));
  Seconds(2.1);
  EXPECT_TRUE(hub->animationObject->activeSelf());
  EXPECT_FALSE(hub->maincam->enabled());
  EXPECT_FALSE(hub->countdownPanel->activeSelf());
  // By 6.1 s after the start the intro must be over: the camera is back, the chase flag is set and
  // the body is no longer kinematic, all without the countdown panel having opened.
  Seconds(4);
  EXPECT_FALSE(hub->animationObject->activeSelf());
  EXPECT_TRUE(hub->maincam->enabled());
  EXPECT_TRUE(Logged("Start Chasing 1"));
  EXPECT_TRUE(CarManager()->isPoliceChasing);
  EXPECT_FALSE(Car()->GetComponent<Rigidbody>()->isKinematic());
}

// ---------------------------------------------------------------- completion

TEST_F(LevelTest, CompletingAMissionUnlocksOncePerStartUpToTen) {
  // The key counts unlocked levels and stops at ten. The cases take it from empty, from one below
  // the limit and at the limit.
  struct Case {
    int unlocked;
    int after;
    bool event;
  };
  for (Case c : {Case{0, 1, true}, Case{9, 10, true}, Case{10, 10, false}}) {
    SCOPED_TRACE(c.unlocked);
    PlayerPrefs::SetInt("CheckpointLevelunlock", c.unlocked);
    StartMission(0, 0);
    // Each round starts with an empty log, so the counts below cover this completion alone and not
    // the start or an earlier round.
    engine->log().Clear();
    hub->LevelCompleted();
    // The second call stands for a finish that is reported twice. It must add no unlock, no event
    // and no reward: from 0 the key ends at 1, not 2.
    hub->LevelCompleted();
    EXPECT_EQ(PlayerPrefs::GetInt("CheckpointLevelunlock"), c.after);
    EXPECT_EQ(engine->log().Count("[analytics] event MissionCompleted_CheckpointLevel"), c.event ? 1 : 0);
    if (c.event) {
      // The event names the count before the unlock, so completing with 0 stored sends "...Level0"
      // although the key already holds 1.
      EXPECT_TRUE(Event("MissionCompleted_CheckpointLevel" + std::to_string(c.unlocked)));
    }
    // The reward is given once in every case, even at ten, where nothing is left to unlock and no
    // event goes out.
    EXPECT_EQ(engine->log().Count("checkpointReward"), 1);
    EXPECT_TRUE(hub->completeMsgPanel->activeSelf());
    EXPECT_FALSE(hub->timer->activeSelf());
    EXPECT_FALSE(TimeScript::TimerOn);
  }
}

// The guard against double completion belongs to one start. Two calls take the progress from 2 to
// 3, and the next start must arm it again so that the progress can reach 4.
TEST_F(LevelTest, CompletingAChallengeRaisesItsProgressOncePerStart) {
  StartWorld(1);
  StartChallenge("MegaRamp", 2);
  hub->LevelCompleted();
  hub->LevelCompleted();
  EXPECT_EQ(PlayerPrefs::GetInt("MegaRampUnlockedLevel"), 3);
  hub->OnClickReplay();
  StartChallenge("MegaRamp", 3);  // a new start counts again
  hub->LevelCompleted();
  EXPECT_EQ(PlayerPrefs::GetInt("MegaRampUnlockedLevel"), 4);
}

// The test walks one timeline from the finish: the car is held at 1.4 s, the number is part of the
// way up at 1.7 s and stands at its target by 3.1 s. Payment is a separate step that begins with
// the button.
TEST_F(LevelTest, TheRewardCountsUpToExactlyItsTargetAndIsPaidWhenTaken) {
  PlayerPrefs::SetInt("Coins", 300);
  StartMission(0, 0);
  CountIn();
  hub->LevelCompleted();
  EXPECT_EQ(hub->rewardCountText->text, "0");
  Seconds(1.35);
  EXPECT_FALSE(Car()->GetComponent<Rigidbody>()->isKinematic());
  Seconds(0.1);
  EXPECT_TRUE(Car()->GetComponent<Rigidbody>()->isKinematic());  // held 1.4 s after the finish
  Seconds(0.25);
  // The value in mid-count depends on the frame times, so only its range is checked. It must have
  // left 0 and not yet reached 2000.
  int shown = std::stoi(hub->rewardCountText->text);
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 2000);
  Seconds(1.4);
  // The count must end on the target itself. A step that overshot would show some other number
  // here.
  EXPECT_EQ(hub->rewardCountText->text, "2000");
  EXPECT_FLOAT_EQ(hub->currentDisplayScore, 2000);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 300);  // nothing paid before the button

  // Pressing hides the button, so a second press cannot pay again while the payment is pending.
  // The coins arrive about two seconds later: unchanged at 1.9 s, and 300 + 2000 = 2300 at 2.1 s.
  ASSERT_TRUE(hub->noThanksBtn->GetComponent<Button>()->Press());
  EXPECT_FALSE(hub->noThanksBtn->activeSelf());
  Seconds(1.9);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 300);
  Seconds(0.2);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 2300);
  EXPECT_TRUE(hub->noThanksBtn->activeSelf());
  EXPECT_FALSE(hub->completeMsgPanel->activeSelf());
  EXPECT_TRUE(hub->completedPanel->activeSelf());
  // The cleared level gets one more frame to leave the scene before it is looked up by name.
  Frames(1);
  EXPECT_EQ(Named("CheckPoint-1(Clone)"), nullptr);  // the finished level is cleared
}

// ---------------------------------------------------------------- failure

TEST_F(LevelTest, FailingALevelNearlyStopsTheWorldAndResetsTheRun) {
  StartWorld(1);
  StartChallenge("CheckPointChallange", 4);
  CountIn();
  // These values are set away from their reset state first, otherwise the checks after the failure
  // would pass without any reset.
  PlayerCarManager::checkPointIndex = 3;
  CarManager()->collisionCount = 0;
  CarManager()->hasCollidedWithPlane = true;
  hub->LevelFailed();
  // The world is slowed to a thousandth and not to zero, so scaled time still creeps forward
  // behind the failure panel.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f);
  EXPECT_EQ(PlayerCarManager::checkPointIndex, 0);
  // The counter goes up from 0 to 2 because it holds the hits that are left, not the hits taken.
  // The text must follow it in the same call.
  EXPECT_EQ(CarManager()->collisionCount, 2);
  EXPECT_EQ(hub->hpText->text, "2");
  EXPECT_FALSE(CarManager()->hasCollidedWithPlane);
  EXPECT_TRUE(hub->failedPanel->activeSelf());
  EXPECT_FALSE(hub->timer->activeSelf());
  EXPECT_FALSE(TimeScript::TimerOn);
  // The event carries the stored progress of the challenge, 4, and the log line joins the
  // challenge's name and the same number.
  EXPECT_TRUE(Event("LevelFailed_4"));
  EXPECT_TRUE(Logged("ChallangeSelected_CheckPointChallange4"));
}

TEST_F(LevelTest, OfflineAFailureSendsNothing) {
  StartWorld(1);
  StartChallenge("MegaRamp", 1);
  // The network goes away only after the level has started, so the start itself ran online and the
  // failure is the first thing to happen offline.
  engine->device().reachability = NetworkReachability::NotReachable;
  hub->LevelFailed();
  // Only the prefixes are searched, so a report with any level number would make this fail. The
  // panel must open all the same, since the player's flow does not depend on the network.
  EXPECT_FALSE(Logged("LevelFailed_"));
  EXPECT_FALSE(Logged("ChallangeSelected_"));
  EXPECT_TRUE(hub->failedPanel->activeSelf());
}

TEST_F(LevelTest, AHitShowsItsTextForTwoSeconds) {
  StartWorld(1);
  StartChallenge("Parkour", 0);
  // The hub only displays the counter here. The caller lowers it first, and UpdateHitvalue then
  // copies it to the text and starts the two-second notice.
  CarManager()->collisionCount = 1;
  hub->UpdateHitvalue();
  EXPECT_TRUE(hub->hitAnimatedText->activeSelf());
  Seconds(1.9);
  EXPECT_TRUE(hub->hitAnimatedText->activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(hub->hitAnimatedText->activeSelf());
  EXPECT_EQ(hub->hpText->text, "1");
}

// ---------------------------------------------------------------- bad level data

struct LoadFailure {
  // Mode, type and challenge mean the same as in LevelCase. The stored level is always 0, so the
  // failing asset is the first of its list or the ramp car.
  const char* name;
  int mode;
  int type;
  const char* challenge;
  const char* failing;  // the asset that fails to load
  const char* text;
};

std::string LoadFailureName(const ::testing::TestParamInfo<LoadFailure>& info) { return info.param.name; }

class LoadFailureTest : public LevelTest, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(LoadFailureTest, IsLoggedAndLeavesTheLoadingPanelUp) {
  const LoadFailure& c = GetParam();
  // The asset is made to fail before either branch, because a mission's start already loads its
  // level.
  AssetLoader::Of(*engine).SetFailing(c.failing, true);
  if (c.mode == 0) {
    StartMission(c.type, 0);
  } else {
    StartWorld(1);
    StartChallenge(c.challenge, 0);
  }
  // The text must appear exactly once, so a failed load may be neither retried nor reported by two
  // callers.
  EXPECT_EQ(engine->log().Count(c.text), 1) << c.text;
  EXPECT_TRUE(hub->loadingAssetsPanel->activeSelf());
  EXPECT_EQ(hub->level.get(), nullptr);
  // Five seconds is well past the two-second wait of a challenge, so a countdown that had been
  // scheduled despite the failure would have opened its panel by now.
  Seconds(5);
  EXPECT_FALSE(hub->countdownPanel->activeSelf());
}

// The text depends on the path as well as on the asset. NewMegaRamp_1 is reported as "MegaRamp"
// when a mission asks for it and as "NewMegaRamp" when the challenge does. A ramp car that fails
// is reported as "NewMegaRamp" even when the level is a Parkour one, and that level is then not
// started.
INSTANTIATE_TEST_SUITE_P(
    Levels, LoadFailureTest,
    ::testing::Values(
        LoadFailure{"CheckpointMission", 0, 0, "", "CheckPoint-1", "Failed to load CheckPointChallange level."},
        LoadFailure{"CheckpointChallenge", 1, 0, "CheckPointChallange", "CheckPoint-1",
                    "Failed to load CheckPointChallange level."},
        LoadFailure{"DestructionMission", 0, 1, "", "DestructionLevel_1", "Failed to load Destruction level."},
        LoadFailure{"DestructionChallenge", 1, 0, "Destruction", "DestructionLevel_1",
                    "Failed to load Destruction level."},
        LoadFailure{"RampCarOfAMission", 0, 3, "", "MegaRampCar", "Failed to load NewMegaRamp level."},
        LoadFailure{"RampCarOfAChallenge", 1, 0, "Parkour", "MegaRampCar", "Failed to load NewMegaRamp level."},
        LoadFailure{"MegaRampMission", 0, 2, "", "NewMegaRamp_1", "Failed to load MegaRamp level."},
        LoadFailure{"MegaRampChallenge", 1, 0, "MegaRamp", "MegaRamp_1", "Failed to load MegaRamp level."},
        LoadFailure{"NewMegaRampChallenge", 1, 0, "NewMegaRamp", "NewMegaRamp_1", "Failed to load NewMegaRamp level."},
        LoadFailure{"ParkourMission", 0, 3, "", "Parkour_1", "Failed to load Parkour level."},
        LoadFailure{"ParkourChallenge", 1, 0, "Parkour", "Parkour_1", "Failed to load Parkour level."},
        LoadFailure{"PoliceChase", 1, 0, "PoliceChase", "PoliceChase_1", "Failed to load PoliceChase level."}),
    LoadFailureName);

// With no entry there is no last level to fall back on, so the start must report the failure and
// leave the level empty instead of indexing the list.
TEST_F(LevelTest, AnEmptyLevelListLogsItsFailureText) {
  PlayerPrefs::SetInt("modeselected", 1);
  // Load and StartUp are called separately so that the list can be changed between them. The hub
  // is then set by hand, because the fixture's helpers work through it.
  GamePlayManager& world = Load();
  world.policeChaseLevels.clear();
  StartUp();
  hub = &world;
  StartChallenge("PoliceChase", 0);
  EXPECT_TRUE(Logged("Failed to load PoliceChase level."));
  EXPECT_EQ(world.level.get(), nullptr);
}

TEST_F(LevelTest, AShortListPlaysItsLastLevel) {
  PlayerPrefs::SetInt("modeselected", 1);
  GamePlayManager& world = Load();
  // Two entries are left, so stored 6 is limited to index 1, which is MegaRamp_2. The event still
  // reports 6, as the limit from the list's size applies to the level alone.
  world.megaramp.resize(2);
  StartUp();
  hub = &world;
  StartChallenge("MegaRamp", 6);
  EXPECT_EQ(LevelName(), "MegaRamp_2(Clone)");
  EXPECT_TRUE(Event("OpenWorld_MegaRampLevel6"));
}

TEST_F(LevelTest, ALevelWithoutHandlerOrCheckpointsStartsWhereTheCarIs) {
  PlayerPrefs::SetInt("modeselected", 1);
  GamePlayManager& world = Load();
  // The first prefab has no handler at all, the second has one with an empty checkpoint list. Both
  // lack a first checkpoint, but only the first case is logged as missing its handler.
  world.checkPoints[0].levelTemplateReferences = AssetReference(Prefab{"BareLevel", [](GameObject&) {}});
  world.checkPoints[1].levelTemplateReferences =
      AssetReference(Prefab{"NoCheckpoints", [](GameObject& root) { root.AddComponent<LevelHandler>(); }});
  StartUp();
  hub = &world;
  Vector3 before = Car()->transform().position();
  StartChallenge("CheckPointChallange", 0);
  EXPECT_TRUE(Logged("The level BareLevel(Clone) has no LevelHandler"));
  // With no starting position to move to, the car stays put. The slack covers the little it moves
  // while the level comes up.
  EXPECT_LT(Vector3::Distance(Car()->transform().position(), before), 0.2f);
  EXPECT_EQ(world.checkpointCollect->text, "0 / 0");
  CountIn();
  EXPECT_TRUE(TimeScript::TimerOn);  // it still runs

  // The marker is switched off first, because the level start before this one may have left it on.
  // After that, only the new start could show it.
  world.checkPointParticles->SetActive(false);
  StartChallenge("CheckPointChallange", 1);
  EXPECT_EQ(LevelName(), "NoCheckpoints(Clone)");
  EXPECT_EQ(world.checkpointCollect->text, "0 / 0");
  EXPECT_FALSE(world.checkPointParticles->activeSelf());  // nowhere to put it
}

TEST_F(LevelTest, MissingSceneObjectsAreSkipped) {
  PlayerPrefs::SetInt("Misson", 0);
  PlayerPrefs::SetInt("modeselected", 0);
  GamePlayManager& world = Load();
  // The references are emptied between load and start-up, so the whole run of count, completion,
  // payout and failure meets them missing. None of these steps may depend on its display: the
  // clock must still start and the world must still slow down.
  for (Ref<GameObject>* field : {&world.timer, &world.countdownPanel, &world.fadeInOutPanel, &world.completeMsgPanel,
                                 &world.failedPanel, &world.checkPointParticles, &world.Nos_fake})
    field->reset();
  world.Instruction_Images.clear();
  world.counterSound.clear();
  world.countdownText.reset();
  world.rewardCountText.reset();
  StartUp();
  hub = &world;
  Frames(4);
  CountIn();
  EXPECT_TRUE(TimeScript::TimerOn);
  hub->LevelCompleted();
  // Four seconds cover the whole count-up and the next three cover the two-second payout, so both
  // timed sequences run to their end without their text and panels.
  Seconds(4);
  hub->NoThanks();
  Seconds(3);
  hub->LevelFailed();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f);
}

}  // namespace
