/*
 * Keeps the record of bets, while BetSpace changes the stacks and the balance.
 */
#include "platform/packages/roulette/BetPool.h"

#include "platform/packages/roulette/BetSpace.h"
#include "platform/packages/roulette/RouletteTable.h"

void BetPool::Clear() {
  for (BetSpace* space : FindObjectsOfType<BetSpace>()) space->ClearBet();
  footprints.clear();
}

void BetPool::Undo() {
  if (footprints.empty()) return;
  BetFootprint last = footprints.back();
  footprints.pop_back();
  if (BetSpace* space = last.betSpace.get()) space->RemoveBet(last.value);
}

Routine BetPool::Rebet() {
  if (auto& play = RouletteTable::current().hooks.playSound) play(3);
  // Works on a copy, because ResetStatus can replace lastRound between the frames this coroutine
  // waits for.
  std::vector<BetFootprint> again = lastRound;
  for (const BetFootprint& f : again) {
    if (BetSpace* space = f.betSpace.get()) space->ApplyBet(f.value);
    co_await NextFrame{};
  }
}

void BetPool::ResetStatus() {
  // A round without bets leaves lastRound alone, so a re-bet repeats the latest round that had
  // some.
  if (!footprints.empty()) lastRound = footprints;
  footprints.clear();
}
