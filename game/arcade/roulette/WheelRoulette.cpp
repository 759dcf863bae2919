/*
 * Holds the pocket order of the two wheels and starts a spin by handing that order to the ball.
 * Each constructor copies its table into numbers, and the derived Spin methods only log before
 * calling the shared one. The turning of the wheel is separate and depends on the spinning flag
 * alone.
 */
#include "game/arcade/roulette/WheelRoulette.h"

#include "game/arcade/roulette/SceneRoulette.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/packages/roulette/BetSpace.h"

namespace {
// The pockets in their order round each wheel.
const std::uint8_t kEuropean[] = {0,  32, 15, 19, 4,  21, 2,  25, 17, 34, 6,  27, 13, 36, 11, 30, 8,  23, 10,
                                  5,  24, 16, 33, 1,  20, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3,  26};
const std::uint8_t kAmerican[] = {0,  28, 9,  26, 30, 11, 7,  20, 32, 17, 5,  22, 34, 15, 3,  24, 36, 13, 1,
                                  37, 27, 10, 25, 29, 12, 8,  19, 31, 18, 6,  21, 33, 16, 4,  23, 35, 14, 2};
}  // namespace

// Bets are closed and GameStarted is set before the ball starts, so no stake can change once it
// rolls.
void WheelRoulette::Spin() {
  BetSpace::EnableBets(false);
  SceneRoulette::GameStarted = true;
  if (BallRoulette* b = ball.get()) b->StartSpin(Pockets());
  else Debug::LogError("The wheel has no ball to spin");
}

void WheelRoulette::FixedUpdate() {
  // With the defaults this turns the wheel by -0.3 degrees about z on each physics step.
  if (spinning) transform().Rotate(pivot * speed);
}

EuropeanWheel::EuropeanWheel() { numbers.assign(std::begin(kEuropean), std::end(kEuropean)); }

void EuropeanWheel::Spin() {
  Debug::Log("European wheel spins");
  WheelRoulette::Spin();
}

AmericanWheel::AmericanWheel() { numbers.assign(std::begin(kAmerican), std::end(kAmerican)); }

void AmericanWheel::Spin() {
  Debug::Log("American wheel spins");
  WheelRoulette::Spin();
}
