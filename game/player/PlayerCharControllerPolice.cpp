// The character's side of the police: every third enemy it defeats calls officers on foot.
#include "game/player/GroundProbe.h"
#include "game/player/PlayerCarManager.h"
#include "game/player/PlayerCharController.h"
#include "game/world/GamePlayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/StaticState.h"

namespace {
// The count is static and would outlive the character, so its reset is registered here.
const bool registered = StaticState::Register([] { PlayerCharController::enemyKilled = 0; });

// Points less than about 0.001 units apart give no usable direction, so the default rotation is
// returned.
Quaternion Facing(Vector3 from, Vector3 to) {
  Vector3 look = to - from;
  return look.sqrMagnitude() > 1e-6f ? Quaternion::LookRotation(look.normalized(), Vector3::up()) : Quaternion::identity();
}
}  // namespace

void PlayerCharController::CheckKilledEnemy() {
  enemyKilled += 1;
  if (enemyKilled > 2) {
    // Cleared before the spawn is tried: if no place is found, three more defeats are needed for
    // the next attempt.
    enemyKilled = 0;
    SpawnPoliceCharacter();
  }
}

// Tries behind the player, then once to the right if a building is in the way. Each early return
// also skips the chase, so a chase starts here only when officers were placed.
void PlayerCharController::SpawnPoliceCharacter() {
  Transform& from = player ? player->transform() : transform();
  Vector3 target = from.position();
  Vector3 behind = target - from.forward() * spawnDistance;
  GroundProbe probe = GroundProbe::At(behind, groundLayer, buildingLayer);
  if (!probe.ground) {
    Debug::Log("No ground detected, car not spawned.");
    return;
  }
  Quaternion facing = Facing(behind, target);
  if (probe.building) {
    Debug::Log("Building detected behind the player, attempting to spawn at an alternative position.");
    probe = GroundProbe::At(target + from.right() * spawnDistance, groundLayer, buildingLayer);
    if (!probe.ground) {
      Debug::Log("No ground detected at alternative position, car not spawned.");
      return;
    }
    if (probe.building) {
      Debug::Log("Building detected at alternative position, car not spawned.");
      return;
    }
    // The first facing was computed from the spot behind, so it must be redone from the new place.
    facing = Facing(probe.point, target);
  }
  if (!policeCharacters) {
    Debug::LogError("No police officers template on the character");
    return;
  }
  Object::Instantiate(policeCharacters, probe.point, facing);
  GamePlayManager* hub = Hub();
  // The chase state lives on the car's manager, even with the player on foot; without a car the
  // officers appear but no chase starts.
  if (GameObject* car = hub ? hub->playerVehicle.get() : nullptr)
    if (PlayerCarManager* manager = car->GetComponent<PlayerCarManager>()) manager->StartChasing();
}
