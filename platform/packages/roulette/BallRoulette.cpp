/*
 * Waits out the roll in steps, then picks a pocket and reports it through the table's hooks.
 */
#include "platform/packages/roulette/BallRoulette.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/packages/roulette/RouletteTable.h"

void BallRoulette::StartSpin(const std::vector<int>& pockets) {
  if (rolling_ || pockets.empty()) return;
  rolling_ = true;
  StartCoroutine(Roll(pockets));
}

// Takes the pockets by value because the coroutine outlives the call that started it, and a
// reference could dangle.
Routine BallRoulette::Roll(std::vector<int> pockets) {
  RouletteTable& table = RouletteTable::current();
  // A rollTime of 4 with bounceEvery at 0.5 gives eight bounces.
  for (float rolled = 0; rolled < rollTime; rolled += bounceEvery) {
    co_await WaitForSeconds{bounceEvery};
    transform().Rotate({0, 0, 47});
    if (table.hooks.playSound) table.hooks.playSound(1);
  }
  auto onWheel = [&](int n) { return std::find(pockets.begin(), pockets.end(), n) != pockets.end(); };
  int result = 0;
  bool scripted = false;
  if (!table.scriptedResults.empty()) {
    int next = table.scriptedResults.front();
    // The entry is used up even when it is not on the wheel; the spin then falls back to a random
    // pocket.
    table.scriptedResults.pop_front();
    if (next == -1 && onWheel(37)) next = 37;  // both stand for double zero
    scripted = onWheel(next);
    if (scripted) result = next;
    else Debug::LogWarning("The ball cannot land on " + std::to_string(next) + ": it is not on this wheel");
  }
  if (!scripted) result = pockets[static_cast<size_t>(Random::Range(0, static_cast<int>(pockets.size())))];
  // Cleared before the hooks run, so that a new spin started from setResult is not refused.
  rolling_ = false;
  lastResult_ = result;
  if (table.hooks.stopAuxiliar) table.hooks.stopAuxiliar();
  if (table.hooks.setResult) table.hooks.setResult(result);
}
