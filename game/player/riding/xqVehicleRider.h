#pragma once
// The character side of vehicle riding. Here it carries what the vehicle's entry and
// seat queries read of it; boarding, riding and leaving build on it.
#include "platform/engine/Component.h"

namespace com::kestrun::games {

class xqVehicleRider : public Behaviour {
 public:
  bool isPlayer = false;  // the rider is the player
};

}  // namespace com::kestrun::games
