/*
 * Switches between the city and a closed area when the character on foot crosses a trigger.
 * Entering passes MayEnter, then EnvironmentActive swaps the two main object groups, the music and
 * the traffic, and the lists of area and rest objects follow. Leaving does the reverse, and the
 * state is shared with the game through static flags on GamePlayManager.
 */
#include "game/world/CasinoEntrance.h"

#include "game/player/PlayerCharController.h"
#include "game/world/GamePlayManager.h"
#include "game/world/WorldObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/media/AudioSource.h"
#include "platform/physics/Collider.h"

using world::SendWhenOnline;
using world::Show;

namespace {
void EnableMusic(GamePlayManager& hub, bool on) {
  if (AudioSource* music = hub.music.get()) music->SetEnabled(on);
}
}  // namespace

// Sets up the city side directly, without EnvironmentActive, so the traffic and isInCasnio stay as
// they were.
void CasinoEntrance::OnEnable() {
  SetObjectsState(areaObjects, false);
  SetObjectsState(restObjects, true);
  Show(environmentObject, true);
  Show(casinoComponents, false);
  if (GamePlayManager* hub = GamePlayManager::Instance.get()) EnableMusic(*hub, true);
}

void CasinoEntrance::EnvironmentActive(bool Active) {
  Show(environmentObject, Active);
  Show(casinoComponents, !Active);
  GamePlayManager* hub = GamePlayManager::Instance.get();
  if (!hub) return;
  if (Active) {
    EnableMusic(*hub, true);
    GamePlayManager::isInCasnio = false;
    // Outside, the weapon alert is taken down whether or not it was showing.
    Show(hub->weaponAlertPanel, false);
  } else if (!GamePlayManager::challangeMode) {
    EnableMusic(*hub, false);
    GamePlayManager::isInCasnio = true;
    // WeaponEquiped is left out while the arcade panel is showing, and for areas that are not the
    // casino hall.
    bool arcadePanelShowing = hub->arcadeGamePanel && hub->arcadeGamePanel->activeInHierarchy();
    if (!arcadePanelShowing && isCasino) hub->WeaponEquiped();
  }
  hub->TrafficActive(Active);
}

void CasinoEntrance::SetObjectsState(const std::vector<Ref<GameObject>>& objects, bool active) {
  for (const Ref<GameObject>& object : objects) Show(object, active);
}

bool CasinoEntrance::IsCharacterOnFoot(Collider& other) {
  GameObject& go = other.gameObject();
  return go.CompareTag("Player") && go.GetComponent<PlayerCharController>();
}

bool CasinoEntrance::MayEnter(Collider& other) {
  GamePlayManager* hub = GamePlayManager::Instance.get();
  GameObject* character = hub ? hub->tpsPlayer.get() : nullptr;
  return !GamePlayManager::challangeMode && character && character->activeInHierarchy() && IsCharacterOnFoot(other);
}

void CasinoEntrance::OnTriggerEnter(Collider& other) {
  if (!MayEnter(other)) return;
  SendWhenOnline("Casino_Entered");
  EnvironmentActive(false);
  SetObjectsState(areaObjects, true);
  SetObjectsState(restObjects, false);
  GamePlayManager::showMission = false;
}

// Asks less than MayEnter does: a level that began inside must not keep the city hidden once the
// character walks out.
void CasinoEntrance::OnTriggerExit(Collider& other) {
  if (!IsCharacterOnFoot(other)) return;
  SendWhenOnline("Casino_Exit");
  EnvironmentActive(true);
  SetObjectsState(areaObjects, false);
  SetObjectsState(restObjects, true);
  GamePlayManager::showMission = true;
}
