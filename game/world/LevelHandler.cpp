/*
 * Tracks the current level in a shared reference: waking fills it only if empty, enabling
 * overwrites it.
 */
#include "game/world/LevelHandler.h"

#include "platform/engine/StaticState.h"

namespace {
const bool registered = StaticState::Register([] { LevelHandler::instance.reset(); });
}

void LevelHandler::Awake() {
  if (!instance) instance = this;
}

void LevelHandler::OnEnable() { instance = this; }
