// What the character on foot carries beyond its chain and combat HUD: the police it calls,
// drawing its rifle at once on aim or shot, its trigger actions (a ladder up a building's
// wall) and an inventory whose equip areas hold each item once.
#include "game/player/PlayerCharController.h"
#include "game/player/riding/xqWeaponLayers.h"
#include "platform/animation/Animator.h"
#include "scenes/GamePlayAreas.h"

namespace scenes::gameplay {
using namespace com::kestrun::games;

namespace {
// Up the east wall of the 12 m block south-west of the villa.
void Ladder() {
  GameObject* ladder = Volume("LadderTrigger", build::Object("Ladders"), {-29, 1, -50}, {2, 2, 2}, "Untagged");
  auto* action = ladder->AddComponent<xqTriggerLadderAction>();
  action->animationDuration = 3;
  action->endPosition = Marker("LadderTop", ladder, {-32, 12.05f, -50}, -90);
}

void Inventory(GameObject& character) {
  GameObject* bag = build::Object("inventory", &character);
  bag->AddComponent<::Inventory>();
  GameObject* weapons = build::Object("equipArea", bag);
  auto* area = weapons->AddComponent<EquipArea>();
  area->equipSlots.resize(2);
  weapons->AddComponent<xqEquipAreaControl>()->area = area;
}
}  // namespace

void CharacterKit(GameObject& character) {
  auto* walker = character.GetComponent<PlayerCharController>();
  walker->policeCharacters = PoliceOfficers();
  walker->player = &character;
  walker->groundLayer = LayerMask::Of(kGroundLayer);
  walker->buildingLayer = LayerMask::Of(kBuildingLayer);
  character.AddComponent<xqDrawHideShooterWeapons>();
  character.AddComponent<xqGenericAction>();
  if (Animator* animator = character.GetComponent<Animator>())
    animator->AddState("EnterLadderBottom", AnimatorStateSettings{}.Length(3));
  Inventory(character);
  Ladder();
}
}  // namespace scenes::gameplay
