// The test tools: the plain car's brakes and handbrake, slow motion and its recovery, the
// push at start, the colour picker and the frame-time displays.
#include <gtest/gtest.h>

#include <memory>

#include "game/frame/DebugTools.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/media/Texture2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineFixture.h"

namespace {

// One row for the brake rule: the input, the wheel speed and whether the full torque is expected.
struct BrakeCase {
  const char* name;
  float vertical, rpm;
  bool brakes;
};
// The rule is a static function of its arguments, so these tests need no engine fixture.
class SimpleCarBrakes : public ::testing::TestWithParam<BrakeCase> {};

// The result is all or nothing. Input 1 at -25 rpm gives 300, at -15 it gives 0, and -0.5 at 40
// rpm still gives the full 300 rather than half.
TEST_P(SimpleCarBrakes, BrakeOnlyAgainstTheTurnAboveTwentyRpm) {
  EXPECT_EQ(SimpleCarController::BrakeTorqueFor(GetParam().vertical, GetParam().rpm, 300), GetParam().brakes ? 300 : 0);
}

// The row at exactly -20 rpm expects no brake, which makes the limit exclusive.
INSTANTIATE_TEST_SUITE_P(Inputs, SimpleCarBrakes,
                         ::testing::Values(BrakeCase{"ForwardWhileRollingBack", 1, -25, true},
                                           BrakeCase{"ForwardWhileRollingBackSlowly", 1, -15, false},
                                           BrakeCase{"ForwardAtExactlyTwenty", 1, -20, false},
                                           BrakeCase{"ForwardWhileRollingForward", 1, 25, false},
                                           BrakeCase{"ReverseWhileRollingForward", -0.5f, 40, true},
                                           BrakeCase{"ReverseWhileRollingBack", -1, -40, false},
                                           BrakeCase{"NoInput", 0, -25, false}),
                         [](const ::testing::TestParamInfo<BrakeCase>& p) { return std::string(p.param.name); });

TEST_F(EngineTest, SimpleCarDrivesSteersAndHandbrakesItsWheels) {
  Ref<WheelCollider> front, rear;
  Boot([&] {
    GameObject* car = GameObject::Create("car");
    // There is no ground in this scene, so gravity is turned off to keep the car from falling.
    car->AddComponent<Rigidbody>()->SetUseGravity(false);
    car->AddComponent<BoxCollider>();
    front = GameObject::Create("front", &car->transform())->AddComponent<WheelCollider>();
    rear = GameObject::Create("rear", &car->transform())->AddComponent<WheelCollider>();
    // Set before the controller is added, and different from the front wheel's 1, so that
    // restoring a fixed value instead of the remembered one would show.
    rear->sidewaysFriction.stiffness = 1.4f;
    auto* controller = car->AddComponent<SimpleCarController>();
    controller->MotorPower = 500;
    controller->SteeringAngle = 30;
    controller->SteeringSpeed = 5;
    // The front wheel has just the first flag and steers; the rear has the other two, and drives
    // and takes the handbrake.
    controller->Wheels = {{front, true, false, false, 1}, {rear, false, true, true, 1}};
  });
  InputState& input = engine->Subsystem<InputState>();
  input.SetKey(KeyCode::W, true);
  input.SetKey(KeyCode::D, true);
  // The key input is smoothed, so it needs time to reach 1 before the full 500 torque and 30
  // degrees can be expected.
  Seconds(1);
  EXPECT_EQ(rear->motorTorque, 500);
  EXPECT_EQ(front->motorTorque, 0);
  EXPECT_NEAR(front->steerAngle, 30,
              1e-3f);  // the smoothed input has reached the axis
  EXPECT_EQ(rear->steerAngle, 0);
  input.SetKey(KeyCode::Space, true);
  Frames(1);
  EXPECT_EQ(rear->brakeTorque, 1000);
  // The handbrake halves the wheel's own stiffness, 1.4 to 0.7.
  EXPECT_FLOAT_EQ(rear->sidewaysFriction.stiffness, 0.7f);
  EXPECT_FLOAT_EQ(front->sidewaysFriction.stiffness,
                  1);  // not a handbrake wheel
  input.SetKey(KeyCode::Space, false);
  Frames(1);
  EXPECT_FLOAT_EQ(rear->sidewaysFriction.stiffness,
                  1.4f);  // its own, remembered at start
}

TEST_F(EngineTest, SlowMotionRecoversInOneAndAHalfRealSecondsAndKeepsTheStep) {
  Boot([&] { GameObject::Create("time")->AddComponent<TimeManager>(); });
  InputState& input = engine->Subsystem<InputState>();
  input.SetKey(KeyCode::Space, true);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
  // The step shrinks with the time scale: 0.02 times 0.25 is 0.005.
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);
  input.SetKey(KeyCode::Space, false);
  // A steady climb from 0.25 to 1 in 1.5 s gains 0.5 per second, so after 1.4 s the scale is about
  // 0.95, inside the two limits below. The next 0.15 s passes the end.
  Seconds(1.4);
  EXPECT_LT(Time::timeScale(), 1);
  EXPECT_GT(Time::timeScale(), 0.9f);
  Seconds(0.15);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  // The recovery raises the time scale alone; the step is expected to keep its slow-motion value.
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);
  // Another second shows that the scale stops at 1 instead of climbing on.
  Seconds(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(EngineTest, TestingScriptPushesItsBodyOnceAtStart) {
  Ref<Rigidbody> body;
  Boot([&] {
    GameObject* go = GameObject::Create("crate");
    go->AddComponent<BoxCollider>();
    body = go->AddComponent<Rigidbody>();
    // With gravity on, even one 0.02 s step would take about 0.2 off the upward speed, far beyond
    // the 0.01 tolerance.
    body->SetUseGravity(false);
    go->AddComponent<TestingScript>();
  });
  Frames(1, 0.02);
  EXPECT_NEAR(body->velocity().x, -5, 0.01f);
  EXPECT_NEAR(body->velocity().y, 10, 0.01f);
  EXPECT_NEAR(body->angularVelocity().z, 5, 0.05f);
}

class ColorPickerTest : public EngineTest {
 protected:
  Ref<ColorPicker> picker;
  void SetUp() override {
    auto texture = std::make_shared<Texture2D>("palette", 4, 4);
    // Red encodes x and green encodes y in quarters, so a picked colour tells which pixel was
    // read.
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 4; ++y) texture->SetPixel(x, y, {x / 4.0f, y / 4.0f, 0, 1});
    Boot([&] {
      auto* p = GameObject::Create("picker")->AddComponent<ColorPicker>();
      p->colorPicker = texture;
      p->showPicker = true;
      picker = p;
    });
    engine->Subsystem<InputState>().touchSupported = false;
  }
};

// The ramp's brightness is the row divided by the height, so the top row of four is 3/4 and not
// white.
TEST_F(ColorPickerTest, BuildsAGreyRampAsHighAsThePicker) {
  ASSERT_TRUE(picker->saturationTexture);
  EXPECT_EQ(picker->saturationTexture->width(), 20);
  EXPECT_EQ(picker->saturationTexture->height(), 4);
  EXPECT_EQ(picker->saturationTexture->GetPixel(0, 0), Color::black());
  EXPECT_FLOAT_EQ(picker->saturationTexture->GetPixel(19, 3).r, 0.75f);
}

TEST_F(ColorPickerTest, PicksThePixelUnderThePointerWhileHeldAtTheBottomRight) {
  InputState& input = engine->Subsystem<InputState>();
  // The picker's corner is at 1920 - 4 = 1916 and 1080 - 4 = 1076. The pointer's y counts from the
  // bottom, so 1917.5 - 1916 falls in column 1 and 2.5 in row 2, whose colour is (0.25, 0.5, 0).
  input.SetMousePosition({1917.5f, 2.5f});  // pixel (1, 2) of the picker in the corner
  // This frame runs without the button, showing that the position is worked out before any click.
  Frames(1);
  EXPECT_FALSE(picker->clickDown);
  EXPECT_EQ(picker->positionLeft, 1916);
  EXPECT_EQ(picker->positionTop, 1076);
  input.SetMouseButton(0, true);
  Frames(1);
  EXPECT_TRUE(picker->clickDown);
  EXPECT_EQ(picker->setColor, (Color{0.25f, 0.5f, 0, 1}));
  EXPECT_EQ(picker->lastSetColor, picker->setColor);
  input.SetMousePosition({100, 100});  // held off the picker: the colour stays
  Frames(1);
  EXPECT_EQ(picker->setColor, (Color{0.25f, 0.5f, 0, 1}));
  // The button is still held here, so hiding the picker must be what removes its repeat button.
  picker->showPicker = false;
  Frames(1);
  EXPECT_TRUE(engine->Subsystem<GuiLayer>().repeatButtons().empty());
}

TEST_F(EngineTest, FrameTimeDisplaysShowTheSmoothedFrameTime) {
  Ref<Text> text, ram;
  Boot([&] {
    GameObject* go = GameObject::Create("fps");
    text = go->AddComponent<Text>();
    // FPSDisplay and fpsDisplay are two separate components whose names differ just in case.
    go->AddComponent<FPSDisplay>();
    GameObject* other = GameObject::Create("fpsGui");
    ram = other->AddComponent<Text>();
    other->AddComponent<fpsDisplay>()->fpsText = ram;
  });
  // Five seconds let the smoothed value settle at 1/60 s, which prints as 16.7 ms.
  Seconds(5);
  EXPECT_EQ(text->text, "16.7 ms (60 fps)");
  const auto& labels = engine->Subsystem<GuiLayer>().labels();
  // One label after some 300 frames means the layer does not pile up labels from earlier frames.
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "16.7 ms (60 fps)");
  // The 100 wide box starts at 910, which centres it on 960, the middle of a 1920 wide screen.
  EXPECT_EQ(labels[0].position, (Rect{910, 960, 100, 50}));
  EXPECT_EQ(labels[0].style.fontSize, 108);
  EXPECT_EQ(labels[0].style.alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(ram->text, "Ram4096FixedDeltaTime 0.02");
}
}  // namespace
