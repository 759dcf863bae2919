#pragma once
// The legacy animation component: one clip that plays while the component is enabled,
// as ragdolls and simple props use it.
#include <string>

#include "platform/engine/Component.h"

class Animation : public Behaviour {
 public:
  std::string clip;
  // Playing while enabled on an active object.
  bool isPlaying() const { return !clip.empty() && isActiveAndEnabled(); }
};
