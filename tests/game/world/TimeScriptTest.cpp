// The level clock: its text, the time-out that fails a level, and its statics across
// scene loads.
#include <gtest/gtest.h>

#include "platform/ui/Ui.h"
#include "tests/support/LevelFixture.h"

namespace {

// One input of the clock's text function and the exact text expected. These cases need no engine,
// as the function is static and depends only on the time; the level tests further down use the
// running clock.
struct ClockCase {
  const char* name;
  float time;
  const char* text;
};

std::string ClockCaseName(const ::testing::TestParamInfo<ClockCase>& info) { return info.param.name; }

class ClockTextTest : public ::testing::TestWithParam<ClockCase> {};

// Minutes are cut, seconds rounded and the remainder shown as thousandths, each on its own. For
// 59.7 that gives 0 minutes, 60 seconds and 700, with no carry into the minutes; -5.3 keeps its
// sign in both later fields.
TEST_P(ClockTextTest, CutsMinutesAndRoundsSeconds) {
  EXPECT_EQ(TimeScript::ClockText(GetParam().time), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Clock, ClockTextTest,
                         ::testing::Values(ClockCase{"SecondsRoundUpToSixty", 59.7f, "0:60:700"},
                                           ClockCase{"OneMinuteFiveAndAQuarter", 65.25f, "1:05:250"},
                                           ClockCase{"TwoMinutesFive", 125, "2:05:00"},
                                           ClockCase{"FiftySeconds", 50, "0:50:00"},
                                           ClockCase{"NegativeAfterTheLimit", -5.3f, "0:-5:-300"}),
                         ClockCaseName);

class ClockTest : public LevelTest {
 protected:
  Text& Label() { return *TimeScript::Instance->timeDisplayText; }
};

TEST_F(ClockTest, RunningOutFailsTheLevelOnce) {
  StartWorld(1);
  StartChallenge("CheckPointChallange", 0);
  CountIn();
  ASSERT_TRUE(TimeScript::TimerOn);
  // More than one frame's worth of time, so the first frame must not fail the level; the next two
  // use it up.
  TimeScript::Instance->time = 0.03f;
  Frames(1);
  EXPECT_FALSE(Logged("Pfail"));
  Frames(2);
  EXPECT_EQ(engine->log().Count("Pfail"), 1);
  EXPECT_TRUE(TimeScript::timeup);
  EXPECT_FALSE(TimeScript::TimerOn);
  EXPECT_TRUE(hub->failedPanel->activeSelf());
  std::string frozen = Label().text;
  TimeScript::TimerOn = true;  // still timed out: neither counts nor fails again
  Frames(5);
  EXPECT_EQ(Label().text, frozen);
  EXPECT_EQ(engine->log().Count("Pfail"), 1);
}

TEST_F(ClockTest, ARestartAfterATimeOutRunsTheClockAgain) {
  StartMission(0, 0);
  CountIn();
  TimeScript::Instance->time = 0.01f;
  Frames(2);
  ASSERT_TRUE(TimeScript::timeup);
  hub->OnClickRestart();  // restart and next do not clear the time-up themselves
  Frames(4);
  CountIn();
  EXPECT_FALSE(TimeScript::timeup);
  EXPECT_TRUE(TimeScript::TimerOn);
  // Below 50 shows that the clock is counting, and above 45 that it began afresh and not from the
  // time that ran out.
  EXPECT_LT(TimeScript::Instance->time, 50);
  EXPECT_GT(TimeScript::Instance->time, 45);
}

TEST_F(ClockTest, TheRampAndParkourMissionsRunBelowZeroWithoutFailing) {
  for (int type : {2, 3}) {
    SCOPED_TRACE(type);
    StartMission(type, 0);
    CountIn();
    TimeScript::Instance->time = 0.5f;
    // Starting from 0.5, six seconds lead to about -5.5, well past zero and below the -5 checked
    // here.
    Seconds(6);
    EXPECT_FALSE(Logged("Pfail"));
    EXPECT_LT(TimeScript::Instance->time, -5);
    EXPECT_EQ(Label().text.substr(0, 3), "0:-");
    EXPECT_FALSE(hub->failedPanel->activeSelf());
  }
}

TEST_F(ClockTest, StoppingFreezesTheText) {
  StartMission(0, 0);
  CountIn();
  // Clearing the flag must stop both the remaining time and its text; the two are compared
  // separately.
  TimeScript::TimerOn = false;
  std::string frozen = Label().text;
  float left = TimeScript::Instance->time;
  Seconds(2);
  EXPECT_EQ(Label().text, frozen);
  EXPECT_FLOAT_EQ(TimeScript::Instance->time, left);
}

TEST_F(ClockTest, AWorldStartsWithTheClockStoppedWhateverTheLastSceneLeft) {
  // Both flags are static and outlive a scene, so starting a world has to clear them. Otherwise a
  // new ride would begin with the clock running or already timed out.
  TimeScript::TimerOn = true;  // home pressed during a level
  TimeScript::timeup = true;
  StartWorld(1);
  EXPECT_FALSE(TimeScript::TimerOn);
  EXPECT_FALSE(TimeScript::timeup);
  // No time is left, but the clock is stopped, so a whole second must pass without a failure.
  TimeScript::Instance->time = 0;
  Seconds(1);
  EXPECT_FALSE(Logged("Pfail"));  // free ride is not failed
  TimeScript::Instance->Timer_Start();
  EXPECT_TRUE(TimeScript::TimerOn);
}

}  // namespace
