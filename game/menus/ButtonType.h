#pragma once
// The outfit categories of the character screen. A member's text is part of the stored
// outfit keys, and "_" + a category name ("Hat") equals it, so both ways of building a
// key meet.
#include <optional>
#include <string>

enum class ButtonType { none, _Hat, _Hairs, _Beard, _Glasses, _Jacket, _Shirt, _Pent, _Shoes };

// "_Hat" for `_Hat`, "none" for `none`.
std::string ButtonTypeText(ButtonType type);
// The member of a category name ("Hat", "Pent"); none for a name that is no category.
std::optional<ButtonType> ButtonTypeOfCategory(const std::string& category);
