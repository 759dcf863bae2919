// The unlock-timer keeper, the count-down buttons and the video-locked buttons.
#include <gtest/gtest.h>

#include <string>

#include "game/frame/PlayVideoAd.h"
#include "game/menus/Unlocks.h"
#include "platform/engine/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/game/menus/MainMenuFixture.h"

namespace {

// Covers the two ways a locked menu button opens: by waiting and by watching videos. For waiting,
// a single keeper loads the stored timers, counts them down and writes them back each frame, while
// the buttons read the keeper to show the time left. For videos, a lock registers itself with the
// advert gate, and the gate's pay-out raises a stored count that the lock compares with its need.
// Stored values therefore have to be written before the object that loads them starts.
class KeeperTest : public EngineTest {
 protected:
  // Timers set in PlayerPrefs before this call are the ones the keeper counts; later writes would
  // be overwritten by its own store in the next frame.
  EnvironmentUnlockTimer& BootKeeper() {
    Boot([] { GameObject::Create("keeper")->AddComponent<EnvironmentUnlockTimer>(); });
    return *EnvironmentUnlockTimer::Instance.get();
  }
};

// The end is a range because the timer falls in whole frame steps and need not land on a round
// number.
struct StepCase {
  std::string label;
  float start;
  double seconds;
  float low, high;  // where the timer ends
};

class KeeperStepTest : public KeeperTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(KeeperStepTest, TimersAboveOneSecondCountDownAndStopJustBelowIt) {
  const StepCase c = GetParam();
  PlayerPrefs::SetFloat("UnlockTimer_DrivingSchool", c.start);
  PlayerPrefs::SetFloat("UnlockTimer_Snow", 900);
  EnvironmentUnlockTimer& keeper = BootKeeper();
  // Runs after the keeper has loaded both values, so the snow timer shows that a second timer
  // counts independently of the one under test.
  Seconds(c.seconds);
  EXPECT_GE(keeper.UnlockTimer_DrivingSchool, c.low);
  EXPECT_LE(keeper.UnlockTimer_DrivingSchool, c.high);
  // Every timer is stored each frame.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("UnlockTimer_DrivingSchool"), keeper.UnlockTimer_DrivingSchool);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("UnlockTimer_Snow"), keeper.UnlockTimer_Snow);
  EXPECT_NEAR(keeper.UnlockTimer_Snow, 900 - c.seconds, 0.5);  // a float summed frame by frame
}

// A timer loses a frame's time only while it is above 1. The last step of the 600 case therefore
// starts just above 1 and ends at most 1/60 below it, with 1e-4 for rounding. Timers that start at
// exactly 1 or at 0.5 never move.
INSTANTIATE_TEST_SUITE_P(Steps, KeeperStepTest,
                         ::testing::Values(StepCase{"SixHundred", 600, 600, 1 - 1.0f / 60 - 1e-4f, 1},
                                           StepCase{"SixHundredHalfway", 600, 300, 299.9f, 300.1f},
                                           StepCase{"ExactlyOne", 1.0f, 5, 1, 1},
                                           StepCase{"Half", 0.5f, 5, 0.5f, 0.5f}),
                         [](const ::testing::TestParamInfo<StepCase>& p) { return p.param.label; });

TEST_F(KeeperTest, APausedGameCountsInGameTime) {
  PlayerPrefs::SetFloat("UnlockTimer_Night", 10);
  EnvironmentUnlockTimer& keeper = BootKeeper();
  Time::SetTimeScale(0.001f);
  Seconds(10);
  // Ten seconds at a time scale of 0.001 are 0.01 s of game time, so the timer loses only that
  // much.
  EXPECT_NEAR(keeper.UnlockTimer_Night, 10 - 0.01f, 0.001f);
}

class MenuUnlocksTest : public MainMenuTest {};

// The menu scene holds a keeper, so each return brings another one. Two rounds through the game
// scene plus the first opening make three visits, and one keeper must remain.
TEST_F(MenuUnlocksTest, OneKeeperCountsAfterThreeVisitsToTheMenu) {
  OpenMenu();
  for (int visit = 0; visit < 2; ++visit) {
    engine->LoadSceneNow(engine->SceneIndex("GamePlay"));
    Frames(1);
    OpenMenu();
  }
  EXPECT_EQ(GameObject::FindObjectsOfType<EnvironmentUnlockTimer>().size(), 1u);
  // Read from the store and not from the keeper, so this also shows that the surviving keeper
  // still writes its timers.
  float before = PlayerPrefs::GetFloat("UnlockTimer_Rain");
  Seconds(1);
  EXPECT_NEAR(PlayerPrefs::GetFloat("UnlockTimer_Rain"), before - 1, 0.02f);
}

TEST_F(MenuUnlocksTest, TheFirstRunTimersReachTheKeeper) {
  OpenMenu();
  EnvironmentUnlockTimer& keeper = *EnvironmentUnlockTimer::Instance.get();
  // The tolerance covers the few frames that opening the menu has already counted off.
  EXPECT_NEAR(keeper.unlockTime, 1200, 0.1f);
  EXPECT_NEAR(keeper.UnlockTimer_DrivingSchool, 600, 0.1f);
  EXPECT_NEAR(keeper.UnlockTimer_Rain, 600, 0.1f);
  EXPECT_NEAR(keeper.UnlockTimer_Snow, 900, 0.1f);
  EXPECT_NEAR(keeper.UnlockTimer_Night, 1200, 0.1f);
}

struct LabelCase {
  std::string label;
  float left;
  std::string text;
};

class TimerLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(TimerLabelTest, MinutesAreCutAndSecondsRounded) {
  EXPECT_EQ(UnlockOnTimer::Label(GetParam().left), GetParam().text);
}

// Whole minutes are cut first and the rest is rounded on its own: 599.7 is 9 minutes and 59.7 s,
// shown as 60 without a carry into the minutes. For 5.2 the seconds are padded to 05.
INSTANTIATE_TEST_SUITE_P(Labels, TimerLabelTest,
                         ::testing::Values(LabelCase{"At599_4", 599.4f, "UNLOCK AFTER 9:59"},
                                           LabelCase{"At599_7", 599.7f, "UNLOCK AFTER 9:60"},
                                           LabelCase{"At5_2", 5.2f, "UNLOCK AFTER 0:05"},
                                           LabelCase{"At60", 60, "UNLOCK AFTER 1:00"},
                                           LabelCase{"At61_4", 61.4f, "UNLOCK AFTER 1:01"}),
                         [](const ::testing::TestParamInfo<LabelCase>& p) { return p.param.label; });

TEST_F(MenuUnlocksTest, TheDrivingSchoolButtonShowsItsCountDownThenOpens) {
  OpenMenu();
  Tap("OnClickDrive");
  Frames(1);
  GameObject* school = GameObject::Find("setmode(2)");
  auto* lock = school->GetComponent<UnlockOnTimer>();
  EXPECT_FALSE(school->GetComponent<Button>()->interactable);
  // Only the first 15 characters are compared, up to the colon. The timer began at 600 and has
  // lost a few frames, so the seconds depend on how many have run.
  EXPECT_EQ(lock->displayText->text.substr(0, 15), "UNLOCK AFTER 9:");
  EXPECT_TRUE(lock->unlockIcon->activeSelf());
  // 1 is the value at which the keeper stops counting, and it is also enough for the button to
  // open. The store must still hold exactly 1 at the end of the test.
  EnvironmentUnlockTimer::Instance->UnlockTimer_DrivingSchool = 1;
  Frames(2);
  EXPECT_TRUE(school->GetComponent<Button>()->interactable);
  EXPECT_FALSE(lock->unlockIcon->activeSelf());
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("UnlockTimer_DrivingSchool"), 1);
}

// ---- video locks

class VideoUnlockTest : public EngineTest {
 protected:
  VideoUnlock* lock = nullptr;
  PlayVideoAd* gate = nullptr;
  void BootButton(bool multiple, int needed) {
    Boot([&] {
      gate = GameObject::Create("gate")->AddComponent<PlayVideoAd>();
      GameObject* button = GameObject::Create("mode");
      // The button is inactive while its components are added, so the lock does not start before
      // its number, need and label are set. Each test switches it on itself.
      button->SetActive(false);
      button->AddComponent<Button>()->interactable = false;
      lock = button->AddComponent<VideoUnlock>();
      // The number becomes part of the stored key, here Unlockbtn3.
      lock->btnnumber = 3;
      lock->multipleads = multiple;
      lock->multipleads_number = needed;
      lock->multipleads_Text = GameObject::Create("left", &button->transform())->AddComponent<Text>();
      lock->WatchAd = GameObject::Create("WatchAd");
    });
  }
  // Both halves matter: the button must accept presses and the video sign must be gone.
  bool Opened() { return lock->GetComponent<Button>()->interactable && !lock->WatchAd->activeSelf(); }
  // Plays one full round: the lock asks, the gate notes which lock asked, then the pay-out goes to
  // that lock. The checks in between make sure the reward is not paid to nobody.
  void WatchOne() {
    lock->showrewarded();
    EXPECT_TRUE(gate->modeunlock);
    EXPECT_EQ(gate->VideoUnlock_instance.get(), lock);
    gate->Res();  // the advert paid out
  }
};

TEST_F(VideoUnlockTest, OneVideoOpensASingleLock) {
  BootButton(false, 1);
  lock->gameObject().SetActive(true);
  EXPECT_FALSE(Opened());
  WatchOne();
  EXPECT_EQ(PlayerPrefs::GetInt("Unlockbtn3"), 1);
  EXPECT_TRUE(Opened());
}

TEST_F(VideoUnlockTest, ThreeVideosCountDownTheLabelAndOpenAtTheThird) {
  BootButton(true, 3);
  lock->gameObject().SetActive(true);
  // The label shows the need less the views so far: 3 - 1 = 2, then 3 - 2 = 1. The lock stays shut
  // until 0.
  for (const char* left : {"2", "1"}) {
    WatchOne();
    EXPECT_EQ(lock->multipleads_Text->text, left);
    EXPECT_FALSE(Opened());
  }
  WatchOne();
  EXPECT_EQ(lock->multipleads_Text->text, "0");
  EXPECT_TRUE(Opened());
  // One view too many (a left-over request granted with another) keeps it open.
  WatchOne();
  EXPECT_EQ(PlayerPrefs::GetInt("Unlockbtn3"), 4);
  EXPECT_EQ(lock->multipleads_Text->text, "0");
  EXPECT_TRUE(Opened());
}

TEST_F(VideoUnlockTest, ACountAtOrAboveTheNeedOpensWhenShown) {
  // Four stored views exceed the need of three. Showing the button alone has to open it, with the
  // label held at 0 and not at -1.
  PlayerPrefs::SetInt("Unlockbtn3", 4);
  BootButton(true, 3);
  lock->gameObject().SetActive(true);
  EXPECT_TRUE(Opened());
  EXPECT_EQ(lock->multipleads_Text->text, "0");
}

}  // namespace
