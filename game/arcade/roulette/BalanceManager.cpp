/*
 * Routes each change through SetBalance, which stores the amount before refreshing the texts that
 * read it.
 */
#include "game/arcade/roulette/BalanceManager.h"

#include "game/arcade/roulette/SceneRoulette.h"

void BalanceManager::SetBalance(float value) {
  balance_ = value;
  SceneRoulette::UpdateLocalPlayerText();
}

void BalanceManager::ChangeBalance(float delta) { SetBalance(balance_ + delta); }

void BalanceManager::ResetBalance(float value) { SetBalance(value); }
