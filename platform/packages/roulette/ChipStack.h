#pragma once
// The chips on one bet space: only their worth counts.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class ChipStack : public Behaviour {
 public:
  float value() const { return value_; }
  void SetValue(float v);
  void Add(float v) { SetValue(value_ + v); }
  void Clear() { SetValue(0); }
  // Where the main camera shows it, in screen pixels.
  Vector3 ScreenPosition() const;

 private:
  float value_ = 0;
};
