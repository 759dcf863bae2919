#pragma once
// On the stock's frame, which a finger reaches only once the stock is empty: letting go
// there turns the waste back into the stock, for 100 points.
#include "platform/engine/Component.h"

class TurnDeck : public Behaviour {
 public:
  static constexpr int kCost = 100;
  void OnMouseUp() override;
};
