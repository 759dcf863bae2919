#pragma once
// A traffic car of the template: it drives its lane on its own body at `speed`, the way
// it faces, until stopped.
#include <functional>

#include "platform/engine/Component.h"

namespace hypercasual2 {

class TrafficCar : public Behaviour {
 public:
  // Set by the game: whether a game is being played. A car that hits the player's car
  // ("Player") after the game has ended stops where it is.
  static inline std::function<bool()> gameIsPlaying;

  float speed = 10;
  float turnTime = 0.6f;
  bool isReverse = false;
  bool stop = false;

  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace hypercasual2
