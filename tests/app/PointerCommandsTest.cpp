// The scenario lines that touch the screen, on the real runner.
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Ui.h"
#include "tests/support/RunnerFixture.h"

namespace {

// Clears the start-up screen away and puts up a canvas of its own, so that what lies under a
// finger is decided by the test alone.
class PointerCommands : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    StartGame();
    // Switching off the root objects is enough, since children of an inactive object are inactive
    // too. The test canvas is created afterwards and so stays on.
    for (GameObject* go : game->engine().Objects())  // the start-up screen out of the way
      if (!go->transform().parent()) go->SetActive(false);
    canvas = GameObject::Create("TestCanvas");
    canvas->AddComponent<Canvas>()->sortingOrder = 100;
  }
  // A 200 x 100 button centred at (x, y), counting its clicks.
  Button* AddButton(const std::string& name, float x, float y, int& clicks) {
    GameObject* go = GameObject::Create(name, &canvas->transform());
    go->AddComponent<Image>();
    go->AddComponent<RectTransform>()->sizeDelta = {200, 100};
    go->transform().SetPosition({x, y, 0});
    Button* b = go->AddComponent<Button>();
    // The listener holds a reference to the caller's counter, which must outlive the button's last
    // click.
    b->onClick.AddListener([&clicks] { ++clicks; });
    return b;
  }
  GameObject* canvas = nullptr;
};

// The button covers x 200 to 400 and y 850 to 950. The point (390, 940) is just inside it and
// (450, 940) is 50 pixels to its right. Touching an empty spot is no failure, so that line passes
// too, but it adds no click.
TEST_F(PointerCommands, ATouchByNameOrPointPressesWhatIsThere) {
  int clicks = 0;
  AddButton("Spin", 300, 900, clicks);
  EXPECT_EQ(player->RunLine("touch Spin"), "");
  EXPECT_EQ(player->RunLine("touch 390 940"), "");
  EXPECT_EQ(player->RunLine("touch 450 940"), "");  // beside it
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(game->engine().log().Contains("[input] touch Spin"));
}

TEST_F(PointerCommands, AHeldPressLastsUntilReleased) {
  GameObject* go = GameObject::Create("Hold", &canvas->transform());
  go->AddComponent<Image>();
  go->AddComponent<RectTransform>()->sizeDelta = {200, 100};
  go->transform().SetPosition({300, 900, 0});
  std::vector<std::string> calls;
  auto* trigger = go->AddComponent<EventTrigger>();
  trigger->onPointerDown.AddListener([&] { calls.push_back("down"); });
  trigger->onPointerUp.AddListener([&] { calls.push_back("up"); });
  EXPECT_EQ(player->RunLine("press Hold"), "");
  EXPECT_EQ(player->RunLine("wait 1"), "");
  // A whole second has passed and the finger is still down: one "down", no "up" and one touch.
  EXPECT_EQ(calls, std::vector<std::string>{"down"});
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(player->RunLine("release Hold"), "");
  EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(player->RunLine("release Hold"), "'Hold' is not pressed");
}

TEST_F(PointerCommands, NamesThatAFingerCannotReachFailSayingWhy) {
  int clicks = 0;
  AddButton("Under", 300, 900, clicks);
  // Cover spans x 220 to 420 and lies over Under's centre at 300. A strip of Under from 200 to 220
  // stays clear, yet the touch is refused, because a touch by name aims at the centre.
  Button* cover = AddButton("Cover", 320, 900, clicks);
  AddButton("Ghost", 800, 900, clicks)->GetComponent<Image>()->raycastTarget = false;
  AddButton("Away", 3000, 900, clicks);
  GameObject* box = GameObject::Create("Crate");
  box->AddComponent<BoxCollider>();
  EXPECT_EQ(player->RunLine("touch Under"), "'Under' is hidden behind 'Cover'");
  EXPECT_EQ(player->RunLine("touch Ghost"), "'Ghost' takes no touches at (800, 900)");
  EXPECT_EQ(player->RunLine("touch Away"), "'Away' is off the screen at (3000, 900)");
  EXPECT_EQ(player->RunLine("touch Crate"), "there is no main camera to see 'Crate' through");
  EXPECT_EQ(player->RunLine("touch TestCanvas/Cover"), "");
  EXPECT_EQ(player->RunLine("touch Elsewhere/Cover"), "there is no object named 'Elsewhere/Cover'");
  EXPECT_EQ(player->RunLine("touch"), "touch needs the name of an object, or X and Y in screen pixels");
  EXPECT_EQ(player->RunLine("drag Cover"), "drag needs the name of an object and the name of where it goes");
  cover->gameObject().SetActive(false);
  EXPECT_EQ(player->RunLine("press Cover"), "'Cover' is inactive");
  // The one click comes from the touch on TestCanvas/Cover. The refused lines must not have
  // pressed anything.
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerCommands, SwipesAndDragsMoveAFingerOverSeveralFrames) {
  GameObject* go = GameObject::Create("Volume", &canvas->transform());
  go->AddComponent<Image>();
  go->AddComponent<RectTransform>()->sizeDelta = {400, 50};
  go->transform().SetPosition({600, 900, 0});  // 400 to 800 across
  auto* slider = go->AddComponent<Slider>();
  int clicks = 0;
  AddButton("End", 750, 700, clicks);
  // The finger starts at the slider's centre, 600, and ends at 500. On a track from 400 to 800
  // that is (500 - 400) / 400 = 0.25.
  EXPECT_EQ(player->RunLine("swipe Volume left 100"), "");
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  // End is centred at x = 750, so the value becomes (750 - 400) / 400 = 0.875. The slider follows
  // the finger even though End lies 200 pixels away in height.
  EXPECT_EQ(player->RunLine("drag Volume End"), "");
  EXPECT_FLOAT_EQ(slider->value(), 0.875f);
  long long before = game->engine().clock().frameCount;
  EXPECT_EQ(player->RunLine("swipe up"), "");  // from the screen centre
  EXPECT_EQ(game->engine().clock().frameCount - before, 7);
  // The drag lifted its finger over End, but the press had begun on the slider, so no click
  // counts.
  EXPECT_EQ(clicks, 0);
}

}  // namespace
