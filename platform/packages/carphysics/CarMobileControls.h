#pragma once
// The package's on-screen driving controls. A CarUIButton sits on a UI button (gas,
// brake, left, right, handbrake, boost) and reports how hard it is held; the package reads
// the buttons through CarSettings::Instance().mobile. A disabled or inactive button
// reports nothing.
#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"

class CarUIButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class ButtonType { Gas, Brake, Left, Right, Handbrake, Boost };

  ButtonType buttonType = ButtonType::Gas;
  float sensitivity = 5;  // how fast the input rises when held and falls when released, per second

  void OnPointerDown() { pressing_ = true; }
  void OnPointerUp() { pressing_ = false; }
  // A finger on the button holds it until that finger lets go, wherever it slides.
  void OnPointerDown(PointerEventData&) override { OnPointerDown(); }
  void OnPointerUp(PointerEventData&) override { OnPointerUp(); }
  bool pressing() const { return pressing_; }
  float input() const { return input_; }

  void Update() override;
  void OnDisable() override;

 private:
  float& Slot() const;
  bool pressing_ = false;
  float input_ = 0;
};

// The on-screen steering wheel: turned by the player's drag, springs back when let go.
// A finger turns it as far round its centre as the finger goes round it.
class CarSteeringWheel : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  float maximumAngle = 270;  // degrees of wheel rotation at full lock
  float returnSpeed = 540;   // degrees per second back to centre when released

  // The player holds the wheel at this angle (degrees, positive to the right).
  void Hold(float degrees);
  void Release() { held_ = false; }
  float angle() const { return angle_; }
  float input() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData&) override { Release(); }
  void Update() override;
  void OnDisable() override;

 private:
  // The finger's direction from the wheel's centre on the screen, in degrees.
  float FingerAngle(Vector2 screenPoint) const;
  bool held_ = false;
  float angle_ = 0;
  float fingerAngle_ = 0;
};
