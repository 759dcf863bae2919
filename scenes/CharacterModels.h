#pragma once
// The two character models with their outfit items, dressed from the stored outfit each
// time they are shown; the menu's character screen and the world's walker wear them.
#include <string>

#include "platform/engine/Math.h"

class GameObject;

namespace scenes {
// A model named "Character_Male" or "Character_Female" under `parent` (or at the root).
GameObject* DressedCharacter(const std::string& name, GameObject* parent, Vector3 position);
// Both models under the world's walker; the one chosen on the character screen is shown.
void AddDressedCharacters(GameObject* walker);
// How many items a category's panel offers.
int OutfitItems(const std::string& category);
}  // namespace scenes
