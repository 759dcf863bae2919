/*
 * Builds character models that carry every outfit piece as a hidden child, and has
 * Ch_CustomizationApplied dress them when they are enabled. One table gives both the pieces to
 * build and the item counts the panels ask for, so the two are changed together. The dress order
 * repeats the table's category names and passes them on as strings; a new category has to be added
 * in both places.
 */
#include "scenes/CharacterModels.h"

#include "game/menus/CharacterSelectionHandler.h"
#include "game/menus/Ch_CustomizationApplied.h"
#include "platform/engine/ActivationEvents.h"
#include "scenes/SceneBuilding.h"

namespace scenes {
namespace {
// Item models per category, and the items each category offers (beard items 0 and 1 are
// no beard).
struct Category {
  const char* name;
  // Points to the member list of the dresser that this category's pieces are appended to.
  Ch_CustomizationApplied::Models Ch_CustomizationApplied::*models;
  int modelCount;
  int items;
};
// Beard offers 4 items but builds 2 models, so the two counts must not be merged.
const Category kCategories[] = {
    {"Hat", &Ch_CustomizationApplied::hats, 4, 4},      {"Hairs", &Ch_CustomizationApplied::hairs, 3, 3},
    {"Beard", &Ch_CustomizationApplied::beard, 2, 4},   {"Glasses", &Ch_CustomizationApplied::glasses, 2, 2},
    {"Jacket", &Ch_CustomizationApplied::shirts, 4, 4}, {"Pent", &Ch_CustomizationApplied::pents, 3, 3},
    {"Shoes", &Ch_CustomizationApplied::shoes, 2, 2},
};
// Every category that dresses a model, in the order they are put on.
const char* const kDressOrder[] = {"Pent", "Jacket", "Shoes", "Glasses", "Beard", "Hairs", "Hat"};
}  // namespace

GameObject* DressedCharacter(const std::string& name, GameObject* parent, Vector3 position) {
  GameObject* model = build::Object(name, parent);
  model->transform().SetLocalPosition(position);
  auto* dresser = model->AddComponent<Ch_CustomizationApplied>();
  dresser->head = build::Object("head", model);
  for (const Category& c : kCategories)
    for (int i = 0; i < c.modelCount; ++i)
      (dresser->*c.models).push_back(build::Object(std::string(c.name) + " " + std::to_string(i), model, false));
  // What a model wears before any outfit was chosen.
  dresser->pents[0]->SetActive(true);
  dresser->shirts[0]->SetActive(true);
  dresser->hairs[0]->SetActive(true);
  auto* shown = model->AddComponent<ActivationEvents>();
  // The reference is resolved again for each category, so dressing stops having any effect once
  // the dresser is gone.
  shown->onEnable.AddListener([ref = Ref<Ch_CustomizationApplied>(dresser)] {
    for (const char* category : kDressOrder)
      if (Ch_CustomizationApplied* d = ref.get()) d->UpdateCustomization(category);
  });
  return model;
}

void AddDressedCharacters(GameObject* walker) {
  // Any value but 0 means male. The two flags are opposites, so exactly one model is active.
  bool male = CharacterSelectionHandler::DefaultCharacter() != 0;
  DressedCharacter("Character_Female", walker, {})->SetActive(!male);
  DressedCharacter("Character_Male", walker, {})->SetActive(male);
}

int OutfitItems(const std::string& category) {
  for (const Category& c : kCategories)
    if (category == c.name) return c.items;
  // An unknown category offers no items.
  return 0;
}
}  // namespace scenes
