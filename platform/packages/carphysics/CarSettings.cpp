/*
 * Builds the player's inputs on request from the keyboard and, with mobile controls enabled, from
 * the values the on-screen widgets last wrote. Nothing is cached between calls, so a widget's
 * value counts until it is overwritten.
 */
#include "platform/packages/carphysics/CarSettings.h"

#include <algorithm>

#include "platform/engine/Input.h"

CarSettings& CarSettings::Instance() { return Engine::Current().Subsystem<CarSettings>(); }

namespace {
CarInputs KeyboardInputs() {
  CarInputs in;
  float vertical = Input::GetAxis("Vertical");
  // One axis feeds both pedals, so the keyboard can't press throttle and brake together: -0.6
  // gives throttle 0 and brake 0.6.
  in.throttle = std::max(0.0f, vertical);
  in.brake = std::max(0.0f, -vertical);
  in.steer = Input::GetAxis("Horizontal");
  in.handbrake = Input::GetKey(KeyCode::Space) ? 1.0f : 0.0f;
  in.boost = Input::GetKey(KeyCode::LeftShift) ? 1.0f : 0.0f;
  return in;
}
}  // namespace

CarInputs CarSettings::PlayerInputs() const {
  CarInputs keys = KeyboardInputs();
  if (!mobileControllerEnabled) return keys;
  CarInputs in;
  in.throttle = mobile.gas;
  in.brake = mobile.brake;
  in.handbrake = mobile.handbrake;
  in.boost = mobile.boost;
  switch (mobileController) {
    case MobileControllerType::TouchScreen:
      in.steer = mobile.right - mobile.left;
      break;
    case MobileControllerType::SteeringWheel:
      in.steer = mobile.steeringWheel;
      break;
    case MobileControllerType::Gyro:
      in.steer = mobile.tilt;
      break;
    // The joystick replaces the gas and brake buttons read above, while handbrake and boost still
    // come from their buttons.
    case MobileControllerType::Joystick:
      in.steer = mobile.joystickX;
      in.throttle = std::max(0.0f, mobile.joystickY);
      in.brake = std::max(0.0f, -mobile.joystickY);
      break;
  }
  // A keyboard next to the touch screen (the window) drives too.
  in.throttle = std::max(in.throttle, keys.throttle);
  in.brake = std::max(in.brake, keys.brake);
  in.handbrake = std::max(in.handbrake, keys.handbrake);
  in.boost = std::max(in.boost, keys.boost);
  // Steering adds up where pedals take the larger value, so opposite directions cancel: 0.8 with
  // -1 gives -0.2.
  in.steer = std::clamp(in.steer + keys.steer, -1.0f, 1.0f);
  return in;
}
