// The scenario lines that read a text label and a picture on screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "tests/support/RunnerFixture.h"
#include "platform/ui/Ui.h"

namespace {

// Each test puts a text label or a picture into a started game, plays scenario lines through the
// player and compares the string that comes back. An empty string means the line passed; any other
// is the exact failure message, so a change of wording breaks these tests.
class UiCommands : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    StartGame();
  }
  void AddLabel(const std::string& name, const std::string& text, bool active = true) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Text>()->text = text;
    go->SetActive(active);
  }

};

TEST_F(UiCommands, ALabelPassesOnlyWithItsExactText) {
  AddLabel("Progress", "45 %");
  // The text is the rest of the line, its blank included, so it needs no quotes; a pair round it
  // is dropped.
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
  // Both labels carry the wanted text and the line still fails: the name has to pick out one
  // active label.
  EXPECT_EQ(player->RunLine("label Twice a"), "'Twice' is ambiguous: 2 active labels");
  EXPECT_EQ(player->RunLine("label Twice"), "label needs an object name and a text");
}

TEST_F(UiCommands, APictureLinePassesOnlyOnTheOneImageShowingThatPicture) {
  GameObject::Create("BadgeImage")->AddComponent<Image>()->sprite = "Badge 2";
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->AddComponent<Image>()->sprite = "Badge 2";
  // This image shows the right picture, so only its being inactive can fail the line below.
  hidden->SetActive(false);
  EXPECT_EQ(player->RunLine("picture BadgeImage Badge 2"), "");
  EXPECT_EQ(player->RunLine("picture BadgeImage Badge 0"), "'BadgeImage' shows \"Badge 2\", not \"Badge 0\"");
  EXPECT_EQ(player->RunLine("picture Hidden Badge 2"), "there is not one active canvas image named 'Hidden'");
  EXPECT_EQ(player->RunLine("picture BadgeImage"), "picture needs an object name and a picture");
}

}  // namespace
