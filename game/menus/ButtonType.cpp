/*
 * Converts outfit categories to their key text and back through one table, whose order must match
 * the enum because the enum value is the index.
 */
#include "game/menus/ButtonType.h"

namespace {
const char* const kTexts[] = {"none", "_Hat", "_Hairs", "_Beard", "_Glasses", "_Jacket", "_Shirt", "_Pent", "_Shoes"};
}

std::string ButtonTypeText(ButtonType type) { return kTexts[static_cast<int>(type)]; }

std::optional<ButtonType> ButtonTypeOfCategory(const std::string& category) {
  for (int i = 1; i < 9; ++i)
    if ("_" + category == kTexts[i]) return static_cast<ButtonType>(i);
  return std::nullopt;
}
