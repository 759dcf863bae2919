// Touches, the mouse and the screen as the game reads them on the simulated clock.
#include <gtest/gtest.h>

#include "platform/engine/Device.h"
#include "platform/engine/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

// Feeds touches, mouse moves and screen turns into a booted engine and reads them back as game
// code does. Touch changes are queued on InputState and come into view when Frames advances the
// clock, so the order of feeding, stepping and reading matters in each test. The first touch also
// stands in for mouse button 0. Wrong input is expected to leave the state alone and write a log
// line.
class PointerInputTest : public EngineTest {
 protected:
  void SetUp() override { Boot(); }
  InputState& In() { return engine->Subsystem<InputState>(); }
};

TEST_F(PointerInputTest, ATouchGoesThroughItsPhasesOverAPressMoveAndRelease) {
  In().BeginTouch(3, {100, 200});
  EXPECT_EQ(Input::touchCount(), 0);  // seen from the next frame
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, 3);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_EQ(t.position, Vector2(100, 200));
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  In().MoveTouch(3, {130, 190});
  In().MoveTouch(3, {150, 180});  // two moves before one frame add up
  Frames(1);
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  // The delta covers the whole frame: (100, 200) to (150, 180) is (50, -20), not just the last
  // move's (20, -10).
  EXPECT_EQ(t.deltaPosition, Vector2(50, -20));
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2());
  In().EndTouch(3, {150, 180});
  Frames(1);
  // A finished touch still counts for the frame that reports Ended, and is gone one frame later.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(PointerInputTest, APressAndReleaseBeforeOneFrameAreBothSeen) {
  In().BeginTouch(0, {10, 10});
  // Both events arrive before any frame. They are spread over two frames, Began and then Ended,
  // because a quick tap would otherwise be lost to code that looks once per frame.
  In().EndTouch(0, {10, 10});
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(PointerInputTest, TwoFingersKeepTheOrderTheyWentDownIn) {
  In().BeginTouch(7, {1, 1});
  Frames(1);
  In().BeginTouch(2, {5, 5});
  // Cancelling does not take finger 7 out at once: it keeps index 0 for one more frame as
  // Canceled, and only then does finger 2 move down to index 0. An index is therefore no lasting
  // name for a finger; fingerId is.
  In().CancelTouch(7);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(PointerInputTest, TouchesThatAreNotDownAreLoggedAndIgnored) {
  In().MoveTouch(4, {1, 1});
  In().EndTouch(5, {1, 1});
  In().BeginTouch(6, {1, 1});
  In().BeginTouch(6, {2, 2});
  Frames(1);
  EXPECT_TRUE(Logged("touch 4 was never begun; move ignored"));
  EXPECT_TRUE(Logged("touch 5 was never begun; end ignored"));
  EXPECT_TRUE(Logged("touch 6 is already down; began ignored"));
  ASSERT_EQ(Input::touchCount(), 1);
  // The second begin at (2, 2) was refused, so the first position stands.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(1, 1));
  Touch none = Input::GetTouch(3);
  // An index past the end gives a default Touch. Its fingerId of 0 is also a valid finger, so
  // callers should compare the index with touchCount first.
  EXPECT_EQ(none.fingerId, 0);
  EXPECT_TRUE(Logged("GetTouch(3) with 1 touches"));
}

TEST_F(PointerInputTest, TheFirstTouchWorksTheMouseUnlessTheSimulationIsOff) {
  In().BeginTouch(1, {40, 60});
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(40, 60, 0));
  In().MoveTouch(1, {50, 60});
  Frames(1);
  // Ten pixels make 1 on the axis, a factor of 0.1 per pixel.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1);
  In().simulateMouseWithTouches = false;
  // No frame is run after the switch: it acts on the next read.
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(PointerInputTest, MouseButtonsAndAxesFollowTheMouse) {
  In().SetMousePosition({100, 100});
  // This frame settles the starting position, so the next delta counts from (100, 100): 20 * 0.1 =
  // 2 across and -10 * 0.1 = -1 up.
  Frames(1);
  In().SetMouseButton(1, true);
  In().SetMousePosition({120, 90});
  In().ScrollMouse(0.1f);
  // Scrolls within one frame add up to 0.2, and the axis drops back to 0 on the next frame.
  In().ScrollMouse(0.1f);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  EXPECT_EQ(Input::mousePosition(), Vector3(120, 90, 0));
  Frames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
  In().SetMouseButton(1, false);
  In().SetMouseButton(7, true);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(7));
  EXPECT_TRUE(Logged("there is no mouse button 7"));
}

TEST_F(PointerInputTest, TurningTheScreenSwapsItsSides) {
  engine->device().screenWidth = 1920;
  engine->device().screenHeight = 1080;
  // The device keeps its landscape sizes; the orientation decides which side is reported as the
  // width.
  Screen::SetOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
  EXPECT_EQ(Screen::width(), 1080);
  Screen::SetOrientation(ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
  Screen::SetOrientation(ScreenOrientation::AutoRotation);
  EXPECT_EQ(Screen::width(), 1920);
  // The cast makes a value outside the enum. It must change neither the orientation nor the sides.
  Screen::SetOrientation(static_cast<ScreenOrientation>(42));
  EXPECT_TRUE(Logged("Screen: 42 is not a screen orientation; ignored"));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::AutoRotation);
  EXPECT_EQ(Screen::width(), 1920);
}

}  // namespace
