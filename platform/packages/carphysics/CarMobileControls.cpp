#include "platform/packages/carphysics/CarMobileControls.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/packages/carphysics/CarSettings.h"

float& CarUIButton::Slot() const {
  MobileInputs& m = CarSettings::Instance().mobile;
  switch (buttonType) {
    case ButtonType::Gas:
      return m.gas;
    case ButtonType::Brake:
      return m.brake;
    case ButtonType::Left:
      return m.left;
    case ButtonType::Right:
      return m.right;
    case ButtonType::Handbrake:
      return m.handbrake;
    case ButtonType::Boost:
      break;
  }
  return m.boost;
}

void CarUIButton::Update() {
  input_ = Mathf::MoveTowards(input_, pressing_ ? 1.0f : 0.0f, sensitivity * Time::deltaTime());
  Slot() = input_;
}

void CarUIButton::OnDisable() {
  pressing_ = false;
  input_ = 0;
  Slot() = 0;
}

void CarSteeringWheel::Hold(float degrees) {
  held_ = true;
  angle_ = std::clamp(degrees, -maximumAngle, maximumAngle);
}

float CarSteeringWheel::input() const { return maximumAngle > 0 ? angle_ / maximumAngle : 0; }

void CarSteeringWheel::Update() {
  if (!held_) angle_ = Mathf::MoveTowards(angle_, 0, returnSpeed * Time::deltaTime());
  CarSettings::Instance().mobile.steeringWheel = input();
}

void CarSteeringWheel::OnDisable() {
  held_ = false;
  angle_ = 0;
  CarSettings::Instance().mobile.steeringWheel = 0;
}
