#include "game/world/Object_ActivationHandler.h"

#include "game/world/CasinoEntrance.h"

void Object_ActivationHandler::OnEnable() {
  CasinoEntrance::SetObjectsState(areaObjects, false);
  CasinoEntrance::SetObjectsState(restObjects, true);
}
