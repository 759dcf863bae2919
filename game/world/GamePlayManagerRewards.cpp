// The hub's share in the world's rewards: the coins that fly to the wallet at a payout.
#include "game/world/DistanceRewards.h"
#include "game/world/GamePlayManager.h"

namespace {
constexpr int kPayoutCoins = 10;
}

void GamePlayManager::SpawnPayoutCoins() {
  if (CoinsSpawnAnimation* burst = coinsSpawnAnimation.get()) burst->SpawnCoins(kPayoutCoins);
}
