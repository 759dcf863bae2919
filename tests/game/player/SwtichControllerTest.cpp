// The world's car canvas turns the on-screen controls on; the stored choice among them wins.
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/packages/carphysics/CarSettings.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/support/WorldFixture.h"

namespace {

TEST_F(WorldTest, TheStoredControllerTypeWinsOverTheSwitchToTouchControls) {
  PlayerPrefs::SetInt("modeselected", 1);
  PlayerPrefs::SetInt("Controls", 1);  // the steering wheel
  CarSettings::Instance().mobileControllerEnabled = false;
  LoadAndStart();
  EXPECT_TRUE(CarSettings::Instance().mobileControllerEnabled);
  EXPECT_EQ(CarSettings::Instance().mobileController, MobileControllerType::SteeringWheel);
}

TEST_F(WorldTest, TheKeyboardStillDrivesWhileNoOnScreenControlIsHeld) {
  PlayerPrefs::SetInt("modeselected", 1);
  LoadAndStart();
  ASSERT_TRUE(CarSettings::Instance().mobileControllerEnabled);
  engine->Subsystem<InputState>().SetKey(KeyCode::W, true);
  Frames(1);
  EXPECT_GT(CarSettings::Instance().PlayerInputs().throttle, 0.5f);
}

}  // namespace
