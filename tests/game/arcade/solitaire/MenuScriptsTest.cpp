// The table's own start menu items, outside the arcade flow.
#include <gtest/gtest.h>

#include "game/arcade/solitaire/MenuScripts.h"
#include "tests/support/EngineFixture.h"

namespace {

// Boots three bare menu objects and calls their mouse handlers directly, so no camera or pointer
// takes part. Results are read from the item's scale and from the log. The raw pointers are filled
// inside the boot callback and stay usable only as long as that engine and its objects do.
class MenuItemTest : public EngineTest {
 protected:
  void SetUp() override {
    Boot([this] {
      GameObject* go = GameObject::Create("Play");
      go->transform().SetLocalScale({2, 2, 1});
      item = go->AddComponent<playScript>();
      quit = GameObject::Create("Exit")->AddComponent<exitScript>();
      options = GameObject::Create("Options")->AddComponent<optionScript>();
    });
    Frames(1);
  }
  playScript* item = nullptr;
  exitScript* quit = nullptr;
  optionScript* options = nullptr;
};

TEST_F(MenuItemTest, PulsesWhileThePointerIsOverAndComesToRestAfterItLeaves) {
  item->OnMouseEnter();
  float biggest = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    // The item rests at scale 2, so a scale of 2.2 counts as a pulse of 0.2. The largest value is
    // kept because one frame can fall anywhere in the swing.
    biggest = std::max(biggest, item->transform().localScale().x - 2);
  }
  EXPECT_GT(biggest, 0.15f);
  EXPECT_LE(biggest, 0.2f + 1e-5f);
  EXPECT_FLOAT_EQ(item->transform().localScale().x, item->transform().localScale().y);
  EXPECT_FLOAT_EQ(item->transform().localScale().z, 1);
  item->OnMouseExit();
  Seconds(2);
  EXPECT_FALSE(item->pulsing());
  EXPECT_FLOAT_EQ(item->transform().localScale().x, 2);
}

TEST_F(MenuItemTest, TheItemsLogWhatTheyStart) {
  item->OnMouseUpAsButton();
  EXPECT_TRUE(Logged("Starting Game..."));
  options->OnMouseUpAsButton();
  EXPECT_TRUE(Logged("Starting up Options Dialog"));
  quit->OnMouseUpAsButton();
  EXPECT_TRUE(Logged("Shutting down Application"));
  EXPECT_TRUE(Logged("[app] quit"));
}

}  // namespace
