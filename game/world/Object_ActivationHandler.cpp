/*
 * Swaps two sets of objects as the character crosses a trigger. Enabling sets the outside state
 * without touching showMission; entering shows the area's objects and clears showMission, and
 * leaving on foot reverses both.
 */
#include "game/world/Object_ActivationHandler.h"

#include "game/world/CasinoEntrance.h"
#include "game/world/GamePlayManager.h"

void Object_ActivationHandler::OnEnable() {
  CasinoEntrance::SetObjectsState(areaObjects, false);
  CasinoEntrance::SetObjectsState(restObjects, true);
}

void Object_ActivationHandler::OnTriggerEnter(Collider& other) {
  if (!CasinoEntrance::MayEnter(other)) return;
  CasinoEntrance::SetObjectsState(areaObjects, true);
  CasinoEntrance::SetObjectsState(restObjects, false);
  GamePlayManager::showMission = false;
}

void Object_ActivationHandler::OnTriggerExit(Collider& other) {
  if (!CasinoEntrance::IsCharacterOnFoot(other)) return;
  CasinoEntrance::SetObjectsState(areaObjects, false);
  CasinoEntrance::SetObjectsState(restObjects, true);
  GamePlayManager::showMission = true;
}
