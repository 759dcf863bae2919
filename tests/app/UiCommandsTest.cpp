// The scenario line that reads a text label on screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/Runner.h"
#include "app/ScenarioPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Ui.h"

namespace {

namespace fs = std::filesystem;

class UiCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("citydrive-ui-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    RunnerOptions options;
    options.storePath = (dir / "prefs.db").string();
    options.quiet = true;
    game = std::make_unique<Game>(options, out);
    game->Boot();
    player = std::make_unique<ScenarioPlayer>(*game);
  }
  void TearDown() override {
    player.reset();
    game.reset();
    fs::remove_all(dir);
  }
  void AddLabel(const std::string& name, const std::string& text, bool active = true) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Text>()->text = text;
    go->SetActive(active);
  }

  fs::path dir;
  std::ostringstream out;
  std::unique_ptr<Game> game;
  std::unique_ptr<ScenarioPlayer> player;
};

TEST_F(UiCommands, ALabelPassesOnlyWithItsExactText) {
  AddLabel("Progress", "45 %");
  EXPECT_EQ(player->RunLine("label Progress 45 %"), "");
  EXPECT_EQ(player->RunLine("label Progress \"45 %\""), "");
  EXPECT_EQ(player->RunLine("label Progress 45%"), "'Progress' reads \"45 %\", not \"45%\"");
}

TEST_F(UiCommands, MissingHiddenAndAmbiguousLabelsFail) {
  AddLabel("Hidden", "x", false);
  AddLabel("Twice", "a");
  AddLabel("Twice", "a");
  EXPECT_EQ(player->RunLine("label Nowhere x"), "there is no active text label named 'Nowhere'");
  EXPECT_EQ(player->RunLine("label Hidden x"), "there is no active text label named 'Hidden'");
  EXPECT_EQ(player->RunLine("label Twice a"), "'Twice' is ambiguous: 2 active labels");
  EXPECT_EQ(player->RunLine("label Twice"), "label needs an object name and a text");
}

}  // namespace
