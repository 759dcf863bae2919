#pragma once
// The wheel: its pockets, its ball, and the turn it makes every physics step while it
// spins. The European wheel has 37 pockets, the American one 38 with 37 for double zero.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/packages/roulette/BallRoulette.h"

class WheelRoulette : public Behaviour {
 public:
  std::vector<std::uint8_t> numbers;
  bool spinning = true;
  Ref<BallRoulette> ball;
  std::vector<Ref<GameObject>> resultCheckerObject;
  Vector3 pivot{0, 0, -1};
  float speed = 0.3f;  // degrees per physics step

  // Stops the bets, marks the spin as started and sends the ball rolling.
  virtual void Spin();
  void FixedUpdate() override;

 protected:
  std::vector<int> Pockets() const { return {numbers.begin(), numbers.end()}; }
};

class EuropeanWheel : public WheelRoulette {
 public:
  EuropeanWheel();
  void Spin() override;
};

class AmericanWheel : public WheelRoulette {
 public:
  static constexpr int kDoubleZero = 37;
  AmericanWheel();
  void Spin() override;
};
