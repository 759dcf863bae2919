// Starting a scene directly: the scenario line `load NAME` and the runner's --scene.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/Runner.h"
#include "app/ScenarioPlayer.h"
#include "platform/engine/Engine.h"

namespace {
namespace fs = std::filesystem;

struct WorldCommandsTest : ::testing::Test {
  fs::path dir;
  RunnerOptions options;
  std::ostringstream out;

  void SetUp() override {
    dir = fs::temp_directory_path() / ("citydrive-world-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    options.storePath = (dir / "prefs.db").string();
    options.quiet = true;
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Play(const std::string& text) {
    Game game(options, out);
    game.Boot();
    ScenarioPlayer player(game);
    std::ostringstream err;
    player.PlayText(text, "test.txt", err);
    return err.str();
  }
};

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
  options.startScene = "GamePlay";
  EXPECT_EQ(Play("expect scene GamePlay\n"
                 "wait 0.1\n"
                 "expect inactive loadingAssetsPanel\n"
                 "expect log Mode Selected Level Statrt\n"),
            "");
}
}  // namespace
