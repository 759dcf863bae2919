// The hub's side of the character on foot.
#include "game/player/riding/xqCharacterLayers.h"
#include "game/world/GamePlayManager.h"

Routine GamePlayManager::ResetTPS() {
  co_await WaitForSeconds{1};
  if (auto* camera = com::kestrun::games::xqThirdPersonCamera::Instance()) camera->lockCamera = false;
}
