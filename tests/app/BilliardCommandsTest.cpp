// The runner's `shoot` line, played through the billiard template's controls.
#include <gtest/gtest.h>

#include "platform/packages/eightball/BilliardTable.h"
#include "platform/packages/eightball/CueController.h"
#include "tests/support/RunnerFixture.h"

namespace {

class ShootLine : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    StartGame();
  }
  std::string Run(const std::string& line) { return player->RunLine(line); }
  eightball::CueController* Cue() { return Object::FindObjectOfType<eightball::CueController>(); }
};

TEST_F(ShootLine, RefusesBadLinesAndScenesWithoutATable) {
  // The list breaks one rule at a time: too few or too many numbers, a word for a number, power
  // outside 0 to 1, spin beyond 1, a spin that is not a number, and an angle of 400 degrees.
  for (const char* bad : {"shoot", "shoot 0", "shoot 0 1 0", "shoot x 1", "shoot 0 1.5", "shoot 0 -0.1", "shoot 0 0",
                          "shoot 0 1 2 0", "shoot 0 1 0 nan", "shoot 400 1"})
    EXPECT_NE(Run(bad).find("shoot needs"), std::string::npos) << bad;
  // This line is well formed, so it gets past the argument checks and fails on the missing cue
  // instead.
  EXPECT_EQ(Run("shoot 0 1"), "there is no billiard cue in the scene");
}

TEST_F(ShootLine, PlaysTheShotWithAimPowerAndSpin) {
  ASSERT_EQ(Run("load Menu"), "");
  ASSERT_EQ(Run("wait 0.1"), "");
  ASSERT_NE(Cue(), nullptr);
  ASSERT_EQ(Run("shoot 10 0.5 0 -1"), "");
  EXPECT_TRUE(Cue()->shotRunning());
  EXPECT_FLOAT_EQ(Cue()->aimDegrees(), 10);
  // The pad dragged to its bottom edge: full draw.
  EXPECT_LT(Cue()->table->solver().spin(0).y, 0);
  EXPECT_NEAR(Cue()->table->solver().spin(0).z, 0, 1e-9);
  // No wait line has run since the first shot, so the balls are still moving and a second, valid
  // shot is refused.
  EXPECT_EQ(Run("shoot 0 1"), "the balls are still rolling");
}

}  // namespace
