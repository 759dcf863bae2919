#include "platform/packages/carphysics/CarSettings.h"

#include <algorithm>

#include "platform/engine/Input.h"

CarSettings& CarSettings::Instance() { return Engine::Current().Subsystem<CarSettings>(); }

CarInputs CarSettings::PlayerInputs() const {
  CarInputs in;
  if (!mobileControllerEnabled) {
    float vertical = Input::GetAxis("Vertical");
    in.throttle = std::max(0.0f, vertical);
    in.brake = std::max(0.0f, -vertical);
    in.steer = Input::GetAxis("Horizontal");
    in.handbrake = Input::GetKey(KeyCode::Space) ? 1.0f : 0.0f;
    in.boost = Input::GetKey(KeyCode::LeftShift) ? 1.0f : 0.0f;
    return in;
  }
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
    case MobileControllerType::Joystick:
      in.steer = mobile.joystickX;
      in.throttle = std::max(0.0f, mobile.joystickY);
      in.brake = std::max(0.0f, -mobile.joystickY);
      break;
  }
  in.steer = std::clamp(in.steer, -1.0f, 1.0f);
  return in;
}
