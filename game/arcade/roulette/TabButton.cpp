/*
 * Passes pointer events to the tab group and lets the group decide what follows. The group answers
 * through Select, Deselect and ChangeColor, so a click does not open the window directly.
 */
#include "game/arcade/roulette/TabButton.h"

#include "platform/engine/GameObject.h"

void TabButton::Awake() {
  // The image is fetched before subscribing, so a colour set by the group from then on has
  // something to act on.
  bg = GetComponent<Image>();
  if (TabGroup* g = tabGroup.get()) g->Subscribe(this, this);
}

void TabButton::OnPointerClick(PointerEventData&) {
  if (TabGroup* g = tabGroup.get()) g->OnTabSelected(this);
}

void TabButton::OnPointerEnter(PointerEventData&) {
  if (TabGroup* g = tabGroup.get()) g->OnTabEnter(this);
}

void TabButton::OnPointerExit(PointerEventData&) {
  if (TabGroup* g = tabGroup.get()) g->OnTabExit();
}

void TabButton::Select() {
  onTabSelected.Invoke();
  if (GameObject* w = window.get()) w->SetActive(true);
}

void TabButton::Deselect() {
  onTabDeselected.Invoke();
  if (GameObject* w = window.get()) w->SetActive(false);
}

void TabButton::ChangeColor(Color c) {
  if (Image* i = bg.get()) i->color = c;
}
