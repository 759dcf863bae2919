// The crash racer's screens: the tutorial, panels by state, the speed board, the daily
// reward and its count-down, and the way back to the open world.
#include <gtest/gtest.h>

#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/Device.h"
#include "platform/packages/hypercasual2/DailyReward.h"
#include "platform/packages/hypercasual2/Managers.h"
#include "platform/ui/Ui.h"
#include "tests/support/CrashRacerFixture.h"

namespace {
using hypercasual2::CoinManager;
using hypercasual2::DailyRewardController;

class PanelsTest : public CrashRacerTest {
 protected:
  // The object must exist and carry a Text component, as the result is used without a check.
  std::string LabelOf(const std::string& name) { return Named(name)->GetComponent<Text>()->text; }
};

TEST_F(PanelsTest, TheTutorialShowsOnTheFirstStartOnly) {
  Load();
  EXPECT_TRUE(ActiveNamed("tutorial"));
  EXPECT_TRUE(ActiveNamed("swipeLR"));
  EXPECT_FALSE(ActiveNamed("swipeUp"));
  EXPECT_EQ(PlayerPrefs::GetInt("firstTime"), 1);
  // Loads the scene a second time while the stored preferences stay, which is what a later start
  // looks like to the game.
  engine->LoadSceneNow(kCrashyRacing);
  Frames(1);
  EXPECT_FALSE(ActiveNamed("tutorial"));
  EXPECT_EQ(PlayerPrefs::GetInt("firstTime"), 1);
}

TEST_F(PanelsTest, PanelsFollowTheState) {
  Load();
  gm().carFrequency = 0;
  EXPECT_TRUE(ActiveNamed("StartGame"));
  EXPECT_TRUE(ActiveNamed("menuButtons"));
  EXPECT_TRUE(ActiveNamed("GrabDailyReward"));
  EXPECT_FALSE(ActiveNamed("RestartGame"));
  EXPECT_FALSE(ActiveNamed("velocityBoard"));
  // Pressed through the real button, so the scene's link from button to manager is tested along
  // with the panels.
  Named("StartGame")->GetComponent<Button>()->Press();
  EXPECT_EQ(gm().gameState(), GameState::Playing);
  EXPECT_FALSE(ActiveNamed("StartGame"));
  EXPECT_FALSE(ActiveNamed("menuButtons"));
  EXPECT_FALSE(ActiveNamed("GrabDailyReward"));
  EXPECT_TRUE(ActiveNamed("velocityBoard"));
  EXPECT_TRUE(ActiveNamed("score"));
  EXPECT_FALSE(ActiveNamed("velocityNote"));
  Seconds(1);
  Named("EndGame")->GetComponent<Button>()->Press();
  // The end screen comes with a delay: still hidden after 1.15 seconds and shown by 1.25, so the
  // two checks close in on it from both sides.
  Seconds(1.15);
  EXPECT_FALSE(ActiveNamed("RestartGame"));
  Seconds(0.1);
  EXPECT_TRUE(ActiveNamed("RestartGame"));
  EXPECT_TRUE(ActiveNamed("menuButtons"));
  EXPECT_TRUE(ActiveNamed("velocityNote"));
  EXPECT_TRUE(ActiveNamed("newBestScore"));
  EXPECT_TRUE(ActiveNamed("GrabDailyReward"));
  EXPECT_FALSE(ActiveNamed("title"));
}

TEST_F(PanelsTest, TheSpeedBoardChangesAtMostEveryQuarterSecondAndTheRunsTopSpeedIsTruncated) {
  Load();
  gm().carFrequency = 0;
  gm().StartGame();
  Frames(1);
  // 59.7 tells cutting from rounding: the board must say 59, not 60.
  player().currentSpeed = 59.7f;
  Seconds(0.3);
  EXPECT_EQ(LabelOf("velocityText"), "59");
  player().currentSpeed = 45.2f;
  // Three frames are far less than a quarter of a second, so the old number must still stand.
  Frames(3);
  EXPECT_EQ(LabelOf("velocityText"), "59");
  Seconds(0.3);
  EXPECT_EQ(LabelOf("velocityText"), "45");
  gm().GameOver();
  Seconds(1.3);
  // After the game the board shows the highest speed of the run, 59.7 cut to 59, and not the last
  // one of 45.2.
  EXPECT_EQ(LabelOf("velocityText"), "59");
}

// A drawn reward and the coins that are left of it after rounding down.
struct RewardCase {
  const char* name;
  int drawn;
  int granted;
};

class DailyReward : public PanelsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(DailyReward, IsCutDownToAMultipleOfFive) {
  EXPECT_EQ(UIManagerCrashyRacing::RoundedReward(GetParam().drawn), GetParam().granted);
  Load();
  auto& reward = *DailyRewardController::Instance;
  // With both limits equal the random draw has one possible result.
  reward.minRewardValue = reward.maxRewardValue = GetParam().drawn;
  ui().GrabDailyReward();
  EXPECT_TRUE(ActiveNamed("rewardUI"));
  // The waiting time starts with the grab itself, before the coins have arrived, so a second press
  // in between gains nothing.
  EXPECT_FALSE(reward.CanRewardNow());
  Seconds(1.6);
  EXPECT_EQ(CoinManager::Instance->Coins(), GetParam().granted);
  ui().GrabDailyReward();  // waiting again: nothing more
  Seconds(2);
  EXPECT_EQ(CoinManager::Instance->Coins(), GetParam().granted);
}

// 37 is cut to 35, while 5 and 100 are multiples already and stay. A draw of 4 falls to 0 and
// grants nothing.
INSTANTIATE_TEST_SUITE_P(Draws, DailyReward,
                         ::testing::Values(RewardCase{"ThirtySeven", 37, 35}, RewardCase{"Five", 5, 5},
                                           RewardCase{"Four", 4, 0}, RewardCase{"Hundred", 100, 100}),
                         [](const ::testing::TestParamInfo<RewardCase>& p) { return std::string(p.param.name); });

TEST_F(PanelsTest, TheRewardButtonCountsDownAndThenOffersTheReward) {
  // 3723 seconds are 3600 + 2 * 60 + 3, so one hour, two minutes and three seconds; the remaining
  // 0.9 is dropped.
  EXPECT_EQ(UIManagerCrashyRacing::CountdownLabel(3723.9), "REWARD IN 01:02:03");
  Load();
  Frames(1);
  Frames(1);
  EXPECT_EQ(LabelOf("dailyRewardBtnText"), "GRAB YOUR REWARD!");
  auto* animator = Named("GrabDailyReward")->GetComponent<Animator>();
  EXPECT_EQ(animator->currentState(), "Active");
  // The clock is cut to whole seconds before 3723 is added. Two frames later slightly less than
  // that is left, which the label cuts to 01:02:02.
  PlayerPrefs::SetString(DailyRewardController::kNextRewardKey,
                         std::to_string(static_cast<long long>(DeviceClock::Now()) + 3723));
  Frames(2);
  EXPECT_EQ(LabelOf("dailyRewardBtnText"), "REWARD IN 01:02:02");
  EXPECT_EQ(animator->currentState(), "Inactive");
  // 4000 seconds on is past the stored time, and the button must notice this by itself within a
  // frame, without a reload.
  DeviceClock::Set(DeviceClock::Now() + 4000);
  Frames(1);
  EXPECT_EQ(LabelOf("dailyRewardBtnText"), "GRAB YOUR REWARD!");
}

TEST_F(PanelsTest, SettingsShowTheSwitchesFaces) {
  Load();
  ui().ShowSettingsUI();
  Frames(1);
  EXPECT_TRUE(ActiveNamed("soundOnBtn"));
  EXPECT_FALSE(ActiveNamed("soundOffBtn"));
  Named("ToggleSound")->GetComponent<Button>()->Press();
  Named("ToggleMusic")->GetComponent<Button>()->Press();
  Frames(1);
  EXPECT_TRUE(ActiveNamed("soundOffBtn"));
  EXPECT_TRUE(ActiveNamed("musicOffBtn"));
  EXPECT_FALSE(ActiveNamed("musicOnBtn"));
  // The default of 7 comes back only if the key was never written, so this shows that the switches
  // left it alone.
  EXPECT_EQ(PlayerPrefs::GetInt("Sound", 7), 7);  // the template's own keys only
}

TEST_F(PanelsTest, ExitGameGoesBackToTheOpenWorldInLandscape) {
  Load();
  // Both marks and the orientation are set to the opposite of what leaving should produce, so each
  // check below sees a real change.
  PlayerPrefs::SetInt("isAcradeGame", 1);
  PlayerPrefs::SetInt("AcradeGameAds", 1);
  Screen::SetOrientation(ScreenOrientation::Portrait);
  ui().ExitGame();
  // One frame lets the requested scene change take place before the active scene is read.
  Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt("isAcradeGame"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("AcradeGameAds"), 0);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(engine->activeScene().name, "GamePlay");
}
}  // namespace
