// The scenario lines for the character on foot: the on-screen stick, taps on its controls and
// where it stands.
#include <gtest/gtest.h>

#include "game/world/GamePlayManager.h"
#include "tests/support/RunnerFixture.h"

namespace {
using OnFootCommandsTest = RunnerTest;

constexpr const char* kWorld =
    "set key modeselected 1\n"
    "set key CarDamageValue float 1\n"
    "load GamePlay\n"
    "wait 1.5\n";

// A yaw of 180 degrees faces the character along -Z, so one second of full stick takes it from z =
// -30 to about -34. The stick keeps its value until another axis line changes it, hence the return
// to 0 before the position is checked.
TEST_F(OnFootCommandsTest, TheStickWalksTheCharacterAndItsPositionIsChecked) {
  EXPECT_EQ(Play(std::string(kWorld) +
                 "place character -230 0 -30 180\n"
                 "wait 0.5\n"
                 "expect position tpsPlayer -230 0 -30 0.2\n"
                 "axis Vertical 1\n"
                 "wait 1\n"
                 "axis Vertical 0\n"
                 "wait 0.5\n"
                 "expect position tpsPlayer -230 0 -34 0.8\n"),
            "");
  std::string failure = Play(std::string(kWorld) + "expect position tpsPlayer 0 50 0\n");
  EXPECT_NE(failure.find("test.txt:5: 'tpsPlayer' stands at ("), std::string::npos) << failure;
}

TEST_F(OnFootCommandsTest, ATapOnAnOnScreenControlPressesItsInputForAFrame) {
  // The game is started here and played in two parts, because the canvas has to be switched on
  // between them in the same running world.
  StartGame();
  std::ostringstream err;
  ASSERT_TRUE(player->PlayText(kWorld, "test.txt", err)) << err.str();
  // The on-foot controls show once the world's switch has put the player on foot.
  GamePlayManager::Instance->tpsCanvas->SetActive(true);
  // A yaw of -90 degrees faces -X. The single tap sets off a move that ends about 3 metres further
  // that way and 12.05 metres up, and the 3.5 second wait lets it finish.
  EXPECT_TRUE(player->PlayText("place character -28.8 0 -50 -90\n"
                               "wait 0.5\n"
                               "tap actionBtn\n"
                               "wait 3.5\n"
                               "expect position tpsPlayer -32 12.05 -50 0.3\n",
                               "test.txt", err))
      << err.str();
}

// The bad values are 2, which is outside -1 to 1, a missing value, a word, a position one
// coordinate short and a negative tolerance.
TEST_F(OnFootCommandsTest, BadLinesAreRefused) {
  const char* axis = "axis needs a mobile input name and a value from -1 to 1";
  EXPECT_EQ(Play("axis Vertical 2\n"), std::string("test.txt:1: ") + axis + "\n");
  EXPECT_EQ(Play("axis Vertical\n"), std::string("test.txt:1: ") + axis + "\n");
  EXPECT_EQ(Play("axis Vertical one\n"), std::string("test.txt:1: ") + axis + "\n");
  EXPECT_EQ(Play("expect position tpsPlayer 0 0\n"),
            "test.txt:1: expect position needs an object name, X Y Z and optionally a tolerance of 0 or more\n");
  EXPECT_EQ(Play("expect position tpsPlayer 0 0 0 -1\n"),
            "test.txt:1: expect position needs an object name, X Y Z and optionally a tolerance of 0 or more\n");
}
}  // namespace
