/*
 * Registers a reset for the shared window reference, which each Awake overwrites.
 */
#include "platform/packages/dailyreward/DailyRewardInterface.h"

#include "platform/engine/StaticState.h"

namespace {
const bool registered = StaticState::Register([] { DailyRewardInterface::Instance.reset(); });
}

void DailyRewardInterface::Awake() { Instance = this; }
