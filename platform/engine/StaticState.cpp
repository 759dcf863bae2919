/*
 * Keeps a process-wide list of reset functions and runs them in the order they were registered.
 */
#include "platform/engine/StaticState.h"

#include <vector>

static std::vector<std::function<void()>>& Resets() {
  // Built on first use, because static initialisers elsewhere may call Register before a plain
  // global here would exist.
  static std::vector<std::function<void()>> resets;
  return resets;
}

bool StaticState::Register(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void StaticState::ResetAll() {
  for (auto& r : Resets()) r();
}
