// Starting a scene directly: the scenario line `load NAME` and the runner's --scene.
#include <gtest/gtest.h>

#include "tests/support/RunnerFixture.h"

namespace {
using WorldCommandsTest = RunnerTest;

// Short scenarios are played as a whole, and the result is the error text, empty when every line
// passed; a failure names the script and its line. The scene's name is checked straight after a
// load, its objects only after a short wait.
TEST_F(WorldCommandsTest, LoadStartsTheNamedSceneAtOnce) {
  EXPECT_EQ(Play("load GamePlay\n"
                 "expect scene GamePlay\n"
                 "wait 0.1\n"
                 "expect active Hatchback\n"
                 "load MainMenu\n"
                 "expect scene MainMenu\n"),
            "");
}

TEST_F(WorldCommandsTest, LoadRefusesAnUnknownSceneOrAMissingName) {
  EXPECT_EQ(Play("load Moon\n"), "test.txt:1: there is no scene named 'Moon'\n");
  EXPECT_EQ(Play("load\n"), "test.txt:1: load needs one scene name\n");
  EXPECT_EQ(Play("load GamePlay MainMenu\n"), "test.txt:1: load needs one scene name\n");
}

TEST_F(WorldCommandsTest, TheRunnerCanStartInTheOpenWorld) {
  // The script has no load line, so only this option can have chosen the scene.
  options.startScene = "GamePlay";
  EXPECT_EQ(Play("expect scene GamePlay\n"
                 "wait 0.1\n"
                 "expect inactive loadingAssetsPanel\n"
                 "expect log Mode Selected Level Statrt\n"),
            "");
}
}  // namespace
