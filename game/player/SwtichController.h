#pragma once
// Puts the car-physics package into its on-screen (touch) controls when the scene starts;
// which of them (buttons, wheel, tilt, joystick) stays the stored setting's.
#include "platform/engine/Component.h"

class SwtichController : public Behaviour {
 public:
  void Start() override;
};
