/*
 * Owns the shared match state: builds it on first request, frees it through a callback given to
 * StaticState, and returns its per-match fields to their starting values.
 */
#include "game/arcade/billiards/GameManagerBilliard.h"

#include <memory>

#include "platform/engine/StaticState.h"

namespace {
// A function-local static, so the holder exists even when another file's static initialiser asks
// for it first.
std::unique_ptr<GameManagerBilliard>& Held() {
  static std::unique_ptr<GameManagerBilliard> instance;
  return instance;
}
[[maybe_unused]] const bool registered = StaticState::Register([] { Held().reset(); });
}  // namespace

GameManagerBilliard& GameManagerBilliard::Instance() {
  if (!Held()) Held() = std::make_unique<GameManagerBilliard>();
  return *Held();
}

// Names, coins, cue choice, table number and scene handles stay as they are, so callers that need
// those cleared do it themselves.
void GameManagerBilliard::resetAllData() {
  readyToAnimateCoins = false;
  opponentDisconnected = false;
  offlineMode = false;
  solidPoted = 0;
  stripedPoted = 0;
  messageTime = 0;
  validPotsCount = 0;
  wasFault = false;
  validPot = false;
  stopTimer = false;
  ownSolids = false;
  playersHaveTypes = false;
  firstBallTouched = false;
  hasCueInHand = false;
  ballsStriked = false;
  ballTouchedBand = 0;
  receivedInitPositions = false;
  opponentActive = true;
  offlinePlayerTurn = 1;
  offlinePlayer1OwnSolid = true;
  faultMessage.clear();
  ballTouchBeforeStrike.clear();
  // A new match must not start with the last one's result or called pocket.
  iWon = false;
  iLost = false;
  calledPocket = false;
  calledPocketID = 0;
  playerDisconnected = false;
}
