#pragma once
// A score text that rises from where it was shown and goes away after a second.
#include "platform/engine/Component.h"

class RisingText : public Behaviour {
 public:
  static constexpr float kLife = 1;
  static constexpr float kSpeed = 1;  // units a second
  void Start() override;
  void Update() override;
};
