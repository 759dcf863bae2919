#pragma once
// A colour-variant button of the character screen: knows its category and variant, shows
// a lock while the variant of the chosen item is not owned, and wears it when clicked.
#include "game/menus/ButtonType.h"
#include "platform/engine/Component.h"

class ObjectColorsButton : public Behaviour {
 public:
  ButtonType _buttonType = ButtonType::none;
  int buttonIndex = 0;

  void Update() override;
  void OnClick(int index);

  // The ownership key of a variant of the handler's chosen item.
  static std::string VariantKey(const std::string& character, ButtonType type, int item, int variant);
};
