#pragma once
// The real game as the runner plays it, on a store file in a folder of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/Runner.h"
#include "app/ScenarioPlayer.h"
#include "platform/engine/Engine.h"

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("citydrive-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    options.storePath = (dir / "prefs.db").string();
    options.quiet = true;
  }
  void TearDown() override {
    player.reset();
    game.reset();
    std::filesystem::remove_all(dir);
  }

  // Boots a game that stays up for the test, with `player` ready to run lines.
  void StartGame() {
    game = std::make_unique<Game>(options, out);
    game->Boot();
    player = std::make_unique<ScenarioPlayer>(*game);
  }

  // Plays `text` on a freshly booted game; returns the failure text, empty on success.
  std::string Play(const std::string& text) {
    Game run(options, out);
    run.Boot();
    ScenarioPlayer scenario(run);
    std::ostringstream err;
    scenario.PlayText(text, "test.txt", err);
    return err.str();
  }

  std::filesystem::path dir;
  RunnerOptions options;
  std::ostringstream out;
  std::unique_ptr<Game> game;
  std::unique_ptr<ScenarioPlayer> player;
};
