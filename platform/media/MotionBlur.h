#pragma once
// A camera's motion-blur image effect: while enabled, the camera's picture is smeared
// along its motion by `amount` (0 none, 1 full). The view reads it; headless runs keep
// only the state.
#include "platform/engine/Component.h"

class MotionBlur : public Behaviour {
 public:
  float amount = 0.5f;
};
