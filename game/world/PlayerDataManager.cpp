/*
 * Holds two optional positions in statics until they are put back on their objects. Both save
 * methods replace both values, so a car position from an earlier save cannot linger. Loading does
 * not clear them, so they can be applied again.
 */
#include "game/world/PlayerDataManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"

namespace {
const bool registered = StaticState::Register([] { PlayerDataManager::Clear(); });

// An unset position leaves the object where it is instead of sending it to the origin.
void MoveTo(GameObject* object, const std::optional<Vector3>& position) {
  if (object && position) object->transform().SetPosition(*position);
}
}  // namespace

void PlayerDataManager::SavePositions(float playerX, float playerY, float playerZ, float carX, float carY,
                                      float carZ) {
  playerPosition = Vector3{playerX, playerY, playerZ};
  carPosition = Vector3{carX, carY, carZ};
}

void PlayerDataManager::SavePlayerPosition(float playerX, float playerY, float playerZ) {
  playerPosition = Vector3{playerX, playerY, playerZ};
  carPosition.reset();
}

void PlayerDataManager::Clear() {
  playerPosition.reset();
  carPosition.reset();
}

void PlayerDataManager::LoadPositions(GameObject* player, GameObject* car) {
  MoveTo(player, playerPosition);
  MoveTo(car, carPosition);
}
