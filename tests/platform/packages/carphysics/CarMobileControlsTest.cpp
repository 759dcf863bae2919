// The on-screen controls and the package settings that choose among them.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Input.h"

#include "platform/packages/carphysics/CarMobileControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Ui.h"
#include "tests/platform/packages/carphysics/CarTestWorld.h"

namespace {

// Checks how CarSettings turns on-screen controls and keyboard keys into the CarInputs that drive
// a car. CarUIButton and CarSteeringWheel write into CarSettings::Instance().mobile;
// PlayerInputs() then reads the values that belong to the chosen mobileController, and the
// player's car shows the result in throttleInput, steerInput and brakeInput. The settings live and
// die with the engine, so a test boots first, and it sets mobileControllerEnabled before it
// expects touch values to count.
class CarMobileControlsTest : public CarTest {
 protected:
  CarUIButton* Button(CarUIButton::ButtonType type) {
    auto* b = GameObject::Create("Button")->AddComponent<CarUIButton>();
    b->buttonType = type;
    return b;
  }
};

TEST_F(CarMobileControlsTest, SettingsStartFromThePackageDefaultsInEachEngine) {
  Boot();
  CarSettings& s = CarSettings::Instance();
  EXPECT_FALSE(s.mobileControllerEnabled);
  EXPECT_EQ(s.mobileController, MobileControllerType::TouchScreen);
  EXPECT_EQ(s.units, SpeedUnit::KMH);
  EXPECT_TRUE(s.autoReset);
  s.units = SpeedUnit::MPH;
  // The old engine is gone before the next one is built, so the two never overlap. The MPH set
  // above must vanish with it.
  engine.reset();
  engine = std::make_unique<Engine>();
  EXPECT_EQ(CarSettings::Instance().units, SpeedUnit::KMH);
}

TEST_F(CarMobileControlsTest, EachControllerTypeReadsItsOwnControls) {
  Boot();
  CarSettings& s = CarSettings::Instance();
  // The last four values tell the types apart: 0.3 comes back as the wheel's steering, -0.4 as the
  // gyro's, and 0.7 with -0.6 as the joystick's two axes. A joystick at -0.6 gives throttle 0 and
  // brake 0.6, so the 0.5 and 0.25 of the pedals are ignored there.
  s.mobile = {0.5f, 0.25f, 1, 0, 1, 0, 0.3f, -0.4f, 0.7f, -0.6f};
  EXPECT_EQ(s.PlayerInputs().throttle, 0);  // touch controls off: the keyboard, with no key held
  s.mobileControllerEnabled = true;
  struct Case {
    MobileControllerType type;
    float throttle, steer, brake;
  } cases[] = {{MobileControllerType::TouchScreen, 0.5f, -1, 0.25f},
               {MobileControllerType::SteeringWheel, 0.5f, 0.3f, 0.25f},
               {MobileControllerType::Gyro, 0.5f, -0.4f, 0.25f},
               {MobileControllerType::Joystick, 0, 0.7f, 0.6f}};
  for (const Case& c : cases) {
    s.mobileController = c.type;
    CarInputs in = s.PlayerInputs();
    EXPECT_FLOAT_EQ(in.throttle, c.throttle) << static_cast<int>(c.type);
    EXPECT_FLOAT_EQ(in.steer, c.steer) << static_cast<int>(c.type);
    EXPECT_FLOAT_EQ(in.brake, c.brake) << static_cast<int>(c.type);
    EXPECT_FLOAT_EQ(in.handbrake, 1) << static_cast<int>(c.type);
  }
}

TEST_F(CarMobileControlsTest, HoldingTheGasButtonDrivesThePlayersCar) {
  BootWithGround(0.005f);
  CarController* car = SpawnCar();
  CarSettings::Instance().mobileControllerEnabled = true;
  CarUIButton* gas = Button(CarUIButton::ButtonType::Gas);
  CarUIButton* right = Button(CarUIButton::ButtonType::Right);
  // The handlers are called directly, so no canvas or event system is needed here.
  gas->OnPointerDown();
  right->OnPointerDown();
  EXPECT_TRUE(gas->pressing());
  Frames(6);  // 0.1 s at 60 fps: the input ramps up at 5 per second
  // One frame adds 5/60, about 0.083, so a tolerance of 0.02 catches a ramp that is a single frame
  // early or late.
  EXPECT_NEAR(gas->input(), 0.5f, 0.02f);
  Seconds(3);
  EXPECT_EQ(car->throttleInput, 1);
  EXPECT_EQ(car->steerInput, 1);
  EXPECT_GT(car->speed(), 20);
  // A button that is disabled (an empty nitro, say) lets go at once.
  gas->SetEnabled(false);
  // No frame runs after the disabling, so the shared value has to be cleared by that call itself
  // and not by a ramp down.
  EXPECT_EQ(CarSettings::Instance().mobile.gas, 0);
  EXPECT_FALSE(gas->pressing());
  right->OnPointerUp();
  Seconds(1);
  EXPECT_EQ(car->steerInput, 0);
}

TEST_F(CarMobileControlsTest, WithoutTouchControlsTheKeyboardDrivesThePlayersCar) {
  BootWithGround(0.005f);
  CarController* car = SpawnCar();
  InputState& keys = engine->Subsystem<InputState>();
  keys.SetKey(KeyCode::W, true);
  keys.SetKey(KeyCode::LeftArrow, true);
  Seconds(3);
  EXPECT_EQ(car->throttleInput, 1);
  EXPECT_EQ(car->steerInput, -1);
  EXPECT_GT(car->speed(), 20);
  keys.SetKey(KeyCode::W, false);
  keys.SetKey(KeyCode::LeftArrow, false);
  keys.SetKey(KeyCode::S, true);
  keys.SetKey(KeyCode::Space, true);
  keys.SetKey(KeyCode::LeftShift, true);
  // One frame is enough for the exact values below: keys act at full strength at once, while a
  // held button ramps up.
  Frames(1);
  EXPECT_EQ(car->brakeInput, 1);
  EXPECT_EQ(car->handbrakeInput, 1);
  EXPECT_EQ(car->boostInput, 1);
  // With touch controls on, a keyboard beside the screen still drives, added to the buttons.
  CarSettings::Instance().mobileControllerEnabled = true;
  CarSettings::Instance().mobile.gas = 0.5f;
  Frames(1);
  EXPECT_EQ(car->brakeInput, 1);
  // W was released above, so the 0.5 comes from the touch value alone while the brake comes from
  // the S key alone.
  EXPECT_EQ(car->throttleInput, 0.5f);
  keys.SetKey(KeyCode::S, false);
  Frames(1);
  EXPECT_EQ(car->brakeInput, 0);
}

TEST_F(CarMobileControlsTest, TheSteeringWheelTurnsWithTheDragAndSpringsBack) {
  Boot();
  auto* wheel = GameObject::Create("SteeringWheel")->AddComponent<CarSteeringWheel>();
  // Full lock is 270 degrees, so 135 gives 135/270 = 0.5.
  wheel->Hold(135);
  Frames(1);
  EXPECT_FLOAT_EQ(CarSettings::Instance().mobile.steeringWheel, 0.5f);
  wheel->Hold(-900);
  EXPECT_FLOAT_EQ(wheel->input(), -1);
  wheel->Release();
  // From full lock the way back takes 270/540 = 0.5 s, exactly these 30 frames. An angle kept at
  // -900 would need 1.67 s, so this also shows that the angle itself is limited, not just the
  // input.
  Frames(30);  // 0.5 s at 540 degrees per second
  EXPECT_EQ(wheel->angle(), 0);
  EXPECT_EQ(CarSettings::Instance().mobile.steeringWheel, 0);
}

TEST_F(CarMobileControlsTest, AFingerTurnsTheWheelAsFarAsItGoesRoundIt) {
  Boot();
  engine->Subsystem<EventSystem>();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* go = GameObject::Create("steeringWheel", &canvas->transform());
  go->AddComponent<Image>();
  // With the centre at (300, 300) the rim has a radius of 100, which is the circle the finger
  // follows below.
  go->AddComponent<RectTransform>()->sizeDelta = {200, 200};
  go->transform().SetPosition({300, 300, 0});
  auto* wheel = go->AddComponent<CarSteeringWheel>();
  InputState& in = engine->Subsystem<InputState>();
  in.BeginTouch(0, {300, 400});  // the top of the wheel
  Frames(1);
  // A quarter turn clockwise, then another, the finger going round the rim.
  for (int degrees = 80; degrees >= -90; degrees -= 10) {
    float r = static_cast<float>(degrees) * Mathf::Deg2Rad;
    // The touch began at 90 degrees, so running down to -90 makes half a turn. Small steps keep
    // the direction clear; a single jump to the opposite side could be read either way round.
    in.MoveTouch(0, {300 + 100 * std::cos(r), 300 + 100 * std::sin(r)});
    Frames(1);
    if (degrees == 0) {
      EXPECT_NEAR(wheel->angle(), 90, 0.5);
    }
  }
  EXPECT_NEAR(wheel->angle(), 180, 0.5);
  EXPECT_NEAR(CarSettings::Instance().mobile.steeringWheel, 180.0f / 270, 1e-2);
  // The finger lifts where the last move left it, so the release adds no turn of its own. The
  // return from 180 degrees needs 180/540 = 0.33 s, within the 30 frames.
  in.EndTouch(0, {300, 200});
  Frames(30);
  EXPECT_EQ(wheel->angle(), 0);
}

}  // namespace
