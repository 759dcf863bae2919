// The immediate-mode pass: what it draws stays for the frame, a repeat button is pressed
// while held over it.
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/ui/Gui.h"
#include "tests/support/EngineFixture.h"

namespace {

class Drawer : public Behaviour {
 public:
  bool pressed = false;
  void OnGUI() override {
    GUI::Label({10, 20, 100, 50}, "hello");
    // The bottom-right 100 x 100 pixels of a 1920 x 1080 screen.
    pressed = GUI::RepeatButton({1820, 980, 100, 100}, Texture{"button", 100, 100});
  }
};

TEST_F(EngineTest, RepeatButtonIsPressedEveryFrameItIsHeldOverIt) {
  Drawer* drawer = nullptr;
  Boot([&] { drawer = GameObject::Create("Drawer")->AddComponent<Drawer>(); });
  InputState& input = engine->Subsystem<InputState>();
  input.touchSupported = false;
  input.SetMousePosition({1870, 50});  // from the bottom left: inside the button
  Frames(1);
  EXPECT_FALSE(drawer->pressed);
  input.SetMouseButton(0, true);
  for (int i = 0; i < 3; ++i) {
    Frames(1);
    EXPECT_TRUE(drawer->pressed);
  }
  input.SetMousePosition({1870, 500});  // held, but off the button
  Frames(1);
  EXPECT_FALSE(drawer->pressed);
  GuiLayer& gui = engine->Subsystem<GuiLayer>();
  ASSERT_EQ(gui.labels().size(), 1u);  // this frame's only
  EXPECT_EQ(gui.labels()[0].text, "hello");
  ASSERT_EQ(gui.repeatButtons().size(), 1u);
  EXPECT_FALSE(gui.repeatButtons()[0].pressed);
}
}  // namespace
