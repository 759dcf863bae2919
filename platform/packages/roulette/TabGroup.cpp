/*
 * Colours tabs by pointer and selection, and tells each live button whether it is the selected
 * one.
 */
#include "platform/packages/roulette/TabGroup.h"

void TabGroup::OnTabEnter(ITabButton* button) {
  ResetTabs();
  if (button != selected_) button->ChangeColor(tabHover);
}

void TabGroup::OnTabSelected(ITabButton* button) {
  // Set before the reset, which skips the new tab and returns the old one to idle.
  selected_ = button;
  ResetTabs();
  button->ChangeColor(tabActive);
  for (Tab& t : tabs_) {
    if (!t.owner) continue;
    if (t.button == button) t.button->Select();
    else t.button->Deselect();
  }
}

void TabGroup::ResetTabs() {
  for (Tab& t : tabs_)
    if (t.owner && t.button != selected_) t.button->ChangeColor(tabIdle);
}
