/*
 * Turns presses and drags on screen widgets into the values that CarSettings::PlayerInputs reads.
 * Pointer events change a widget's own state; Update eases it over time and writes it to the
 * shared mobile inputs. Buttons of one type share a slot, so the last to update sets it.
 */
#include "platform/packages/carphysics/CarMobileControls.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/packages/carphysics/CarSettings.h"
#include "platform/ui/RectTransform.h"

float& CarUIButton::Slot() const {
  CarMobileInputs& m = CarSettings::Instance().mobile;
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

// A disabled button no longer updates, so its slot would otherwise keep the last value.
void CarUIButton::OnDisable() {
  pressing_ = false;
  input_ = 0;
  Slot() = 0;
}

void CarSteeringWheel::Hold(float degrees) {
  held_ = true;
  angle_ = std::clamp(degrees, -maximumAngle, maximumAngle);
}

float CarSteeringWheel::FingerAngle(Vector2 p) const {
  Vector2 centre;
  Rect r;
  if (auto* rt = GetComponent<RectTransform>(); rt && rt->ScreenRect(r)) {
    centre = r.center();
  } else {
    Vector3 at = transform().position();
    centre = {at.x, at.y};
  }
  return std::atan2(p.y - centre.y, p.x - centre.x) * Mathf::Rad2Deg;
}

// Records just the finger's direction, so touching the wheel doesn't make it jump to the finger.
void CarSteeringWheel::OnPointerDown(PointerEventData& e) {
  fingerAngle_ = FingerAngle(e.position);
  Hold(angle_);
}

void CarSteeringWheel::OnDrag(PointerEventData& e) {
  float now = FingerAngle(e.position);
  // Clockwise (to the right) lowers the finger's angle; the step is taken the short way round.
  float step = std::remainder(fingerAngle_ - now, 360.0f);
  // From 170 to -170 degrees the step is remainder(340, 360) = -20, a small turn left. Stored even
  // when Hold clamps, so dragging back from full lock responds at once.
  fingerAngle_ = now;
  Hold(angle_ + step);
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
