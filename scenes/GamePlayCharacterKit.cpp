// What the character on foot carries beyond its chain and combat HUD: the police it calls,
// drawing its rifle at once on aim or shot, its trigger actions (a ladder up a building's
// wall), an inventory whose equip areas hold each item once, and the villa's exercise props.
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

// The props the villa's stations put in its hands, put away until then.
void ExerciseProps(GameObject& character, PlayerCharController& walker) {
  auto prop = [&character](const std::string& name) { return build::Object(name, &character, false); };
  for (const char* side : {"Left", "Right"}) {
    walker.lowWeightdumbbells.push_back(prop(std::string("lowWeightdumbbell") + side));
    walker.bicepWeightdumbbells.push_back(prop(std::string("bicepWeightdumbbell") + side));
  }
  walker.smalldumbbells = prop("smalldumbbells");
  walker.heavydumbbells = prop("heavydumbbells");
  walker.wineGlass = prop("wineGlass");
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
  ExerciseProps(character, *walker);
  Ladder();
}
}  // namespace scenes::gameplay
