/*
 * These helpers read input and frame time directly and write the result into physics, the global
 * time scale or the screen. The car notes each wheel's grip at start and rebuilds its friction
 * from that every frame. The two frame-time displays keep their own running average in a field but
 * share one helper for smoothing and text; one counts unscaled time, the other scaled time, so
 * slow motion changes only the second.
 */
#include "game/frame/DebugTools.h"

#include <cmath>

#include "platform/engine/Device.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/media/Texture2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Ui.h"

namespace {
constexpr float kHandbrakeTorque = 1000;
constexpr float kHandbrakeStiffness = 0.7f;
constexpr float kBrakeRpm = 20;
constexpr float kSaturationWidth = 20;

// Zero counts as positive, so callers must treat it separately where it matters.
float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
}  // namespace

// ---------------------------------------------------------------- SimpleCarController

float SimpleCarController::BrakeTorqueFor(float vertical, float rpm, float brakingTorque) {
  // Without the test for zero, letting go of the pedal would brake a wheel that rolls backwards.
  bool against = vertical != 0 && Sign(vertical) != Sign(rpm);
  // Full reverse at 150 rpm brakes with brakingTorque; at 15 rpm it gives 0, which leaves the
  // motor free to turn the wheel the other way.
  return against && std::fabs(rpm) > kBrakeRpm ? brakingTorque : 0;
}

// The handbrake overwrites the collider's stiffness, so the original has to be kept here before
// the first Update.
void SimpleCarController::Start() {
  for (Wheel& w : Wheels)
    if (WheelCollider* c = w.wheelCollider.get()) w.DefSidewaysStiffness = c->sidewaysFriction.stiffness;
}

void SimpleCarController::Update() {
  // The input moves towards the axis by a limited step per call and stops on it; with
  // SteeringSpeed at 0 it stays where it is.
  SmoothSteeringInput =
      Mathf::MoveTowards(SmoothSteeringInput, Input::GetAxis("Horizontal"), SteeringSpeed * Time::fixedDeltaTime());
  const float vertical = Input::GetAxis("Vertical");
  const bool handbrake = Input::GetKey(KeyCode::Space);
  for (Wheel& w : Wheels) {
    WheelCollider* c = w.wheelCollider.get();
    if (!c) continue;
    WheelFrictionCurve friction = c->sidewaysFriction;
    // Starting from the stored grip each frame is what ends the handbrake's slide once the key is
    // up.
    friction.stiffness = w.DefSidewaysStiffness;
    if (w.Motor) c->motorTorque = vertical * MotorPower;
    if (w.Steering) c->steerAngle = SteeringAngle * SmoothSteeringInput;
    c->brakeTorque = BrakeTorqueFor(vertical, c->rpm(), BrakingTorque);
    // Has to come after the normal brake torque, which it replaces.
    if (w.Handbrake && handbrake) {
      c->brakeTorque = kHandbrakeTorque;
      friction.stiffness = kHandbrakeStiffness;
    }
    c->sidewaysFriction = friction;
  }
}

// ---------------------------------------------------------------- TimeManager

void TimeManager::Update() {
  if (Input::GetKey(KeyCode::Space)) {
    Time::SetTimeScale(slowdownFactor);
    // Scales the physics step with time: 0.25 gives 0.005, which still makes 50 steps per real
    // second.
    Time::SetFixedDeltaTime(Time::timeScale() * 0.02f);
    return;
  }
  // The physics step stays where the slow motion left it.
  float scale = Time::timeScale() + (slowdownLength > 0 ? Time::unscaledDeltaTime() / slowdownLength : 1);
  // From 0.25 with a length of 2 the scale gains 0.5 per real second and is back at 1 after 1.5
  // seconds. This runs whenever the key is up, so a scale of 0 set elsewhere climbs back too.
  Time::SetTimeScale(Mathf::Clamp01(scale));
}

// ---------------------------------------------------------------- TestingScript

void TestingScript::Start() {
  if (!rb) rb = GetComponent<Rigidbody>();
  Rigidbody* body = rb.get();
  if (!body) return;
  // VelocityChange ignores mass, so a heavy and a light body start off alike.
  body->AddForce({-5, 10, 0}, ForceMode::VelocityChange);
  body->AddTorque({0, 0, 5}, ForceMode::VelocityChange);
}

// ---------------------------------------------------------------- ColorPicker

void ColorPicker::Awake() {
  // Set before the null check; a missing picker leaves this null as well, and OnGUI then draws
  // nothing.
  displayPicker = colorPicker;
  if (!colorPicker) return;
  textureWidth = colorPicker->width();
  textureHeight = colorPicker->height();
  // A grey ramp beside the picker: black at the bottom row to nearly white at the top.
  saturationTexture = std::make_shared<Texture2D>("saturation", static_cast<int>(kSaturationWidth), textureHeight);
  for (int y = 0; y < textureHeight; ++y) {
    float grey = static_cast<float>(y) / static_cast<float>(textureHeight);
    for (int x = 0; x < saturationTexture->width(); ++x) saturationTexture->SetPixel(x, y, {grey, grey, grey, 1});
  }
}

void ColorPicker::OnGUI() {
  // Worked out on each call, so the picker stays in the bottom right corner when the screen size
  // changes.
  positionLeft = static_cast<float>(Screen::width() - textureWidth);
  positionTop = static_cast<float>(Screen::height() - textureHeight);
  if (!showPicker || !displayPicker) return;
  Rect area{positionLeft, positionTop, static_cast<float>(textureWidth), static_cast<float>(textureHeight)};
  // True for as long as the button is held, so dragging keeps picking colours.
  if (!GUI::RepeatButton(area, displayPicker->texture())) return;
  clickDown = true;
  Vector3 pointer = Input::mousePosition();
  // Counted from the bottom left, the pixel the pointer is in; the texture wraps what falls
  // outside it.
  int x = static_cast<int>(std::floor(pointer.x - positionLeft));
  // On a 1080 high screen with a 256 high texture, positionTop is 824; a pointer at y 100 gives
  // -156, which wraps to row 100.
  int y = static_cast<int>(std::floor(pointer.y + positionTop - static_cast<float>(Screen::height())));
  setColor = lastSetColor = displayPicker->GetPixel(x, y);
}

// ---------------------------------------------------------------- frame-time displays

std::string FrameTimeSmoothing::Readout() const {
  // Also keeps the division below away from zero. A value of 0.02 reads "20.0 ms (50 fps)".
  if (deltaTime <= 0) return "";
  return Format::Fixed(deltaTime * 1000, 1) + " ms (" + Format::Whole(1 / deltaTime) + " fps)";
}

void FPSDisplay::Update() {
  // The helper works on a copy, so the result must be stored back. The average starts at 0: a
  // first frame of 16 ms yields 1.6 ms, and the rate reads too high until it settles.
  FrameTimeSmoothing smoothing{deltaTime};
  smoothing.Add(Time::unscaledDeltaTime());
  deltaTime = smoothing.deltaTime;
}

void FPSDisplay::OnGUI() {
  if (!display) display = GetComponent<Text>();
  if (Text* t = display.get()) t->text = FrameTimeSmoothing{deltaTime}.Readout();
}

void fpsDisplay::Update() {
  FrameTimeSmoothing smoothing{deltaTime};
  // At a time scale of 0.25 a 16 ms frame counts as 4 ms here.
  smoothing.Add(Time::deltaTime());
  deltaTime = smoothing.deltaTime;
}

void fpsDisplay::OnGUI() {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  GUIStyle style;
  style.fontSize = Screen::height() / 10;
  style.alignment = TextAnchor::MiddleCenter;
  style.textColor = Color::white();
  GUI::Label({w / 2 - 50, h - 120, 100, 50}, FrameTimeSmoothing{deltaTime}.Readout(), style);
  if (Text* t = fpsText.get())
    t->text = "Ram" + std::to_string(SystemInfo::systemMemorySize()) + "FixedDeltaTime " +
              Format::Plain(Time::fixedDeltaTime());
}
