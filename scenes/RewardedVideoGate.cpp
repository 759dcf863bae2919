/*
 * Puts a PlayVideoAd component on a new parentless object, once per call.
 */
#include "scenes/RewardedVideoGate.h"

#include "game/frame/PlayVideoAd.h"
#include "scenes/SceneBuilding.h"

namespace scenes {
void AddRewardedVideoGate() { build::Object("PlayVideoAd")->AddComponent<PlayVideoAd>(); }
}  // namespace scenes
