/*
 * Keeps a variant button in step with the item chosen in CharacterSelectionHandler. Update and
 * OnClick both read ownership from PlayerPrefs through VariantKey, where 1 means owned. A click on
 * an owned variant stores it as worn; otherwise the purchase button is offered.
 */
#include "game/menus/ObjectColorsButton.h"

#include "game/menus/CharacterSelectionHandler.h"
#include "game/menus/MenuShow.h"
#include "platform/engine/Log.h"
#include "platform/store/PlayerPrefs.h"

// Item 3 with variant 2 ends the key in 32. Stored ownership depends on this exact form, so
// changing it would lock variants already owned.
std::string ObjectColorsButton::VariantKey(const std::string& character, ButtonType type, int item, int variant) {
  return character + ButtonTypeText(type) + std::to_string(item) + std::to_string(variant);
}

void ObjectColorsButton::Update() {
  CharacterSelectionHandler* handler = CharacterSelectionHandler::instance.get();
  // Children are found by position: 0 is the lock, 1 the selection mark, so their order in the
  // scene matters.
  GameObject* lock = ChildOf(&gameObject(), 0);
  if (!handler || !lock) return;
  bool owned =
      PlayerPrefs::GetInt(VariantKey(handler->SelectedName(), _buttonType, handler->objectIndex, buttonIndex)) == 1;
  lock->SetActive(!owned);
}

void ObjectColorsButton::OnClick(int index) {
  CharacterSelectionHandler* handler = CharacterSelectionHandler::instance.get();
  GameObject* selection = ChildOf(&gameObject(), 1);
  if (selection) selection->SetActive(false);
  if (!handler) return;
  std::string character = handler->SelectedName();
  std::string member = ButtonTypeText(_buttonType);
  bool owned = PlayerPrefs::GetInt(VariantKey(character, _buttonType, handler->objectIndex, buttonIndex)) == 1;
  if (index == buttonIndex && owned) {
    PlayerPrefs::SetInt(character + member, handler->objectIndex);
    // Each variant is a step of 0.2, so index 3 stores 0.6.
    PlayerPrefs::SetFloat(character + member + "_color", static_cast<float>(index) * 0.2f);
    Debug::Log("Hairs Purchased Index Update" + std::to_string(PlayerPrefs::GetInt(character + member)));
    PlayerPrefs::SetString("HeadStuff", member);
    Debug::Log(" HeadStuff" + member);
    if (selection) selection->SetActive(true);
    SetShown(handler->purchaseBtn, false);
  } else {
    SetShown(handler->purchaseBtn, true);
    SetShown(handler->applyBtn, false);
  }
  PlayerPrefs::SetInt("SelectedButtonIndex", index);
}
