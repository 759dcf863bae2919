#pragma once
// Buttons that open this game's store page, or another address.
#include <string>

#include "platform/engine/Component.h"

class RateUs : public Behaviour {
 public:
  void Start() override;
  void rate_us();
};

class MoreGames : public Behaviour {
 public:
  std::string link;
  void Start() override;
  void More_Games();
};
