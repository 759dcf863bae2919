/*
 * Follows one chip stack with a tip until Deselect clears the target and hides it. SelectTarget
 * only stores the stack; the next Update shows the tip.
 */
#include "game/arcade/roulette/ToolTipManager.h"

#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/roulette/ChipStack.h"

void ToolTipManager::SelectTarget(ChipStack& stack) { Target = &stack; }

void ToolTipManager::Deselect() {
  Target.reset();
  if (ToolTipManager* m = Instance.get())
    if (GameObject* tip = m->toolTip.get()) tip->SetActive(false);
}

void ToolTipManager::Update() {
  ChipStack* stack = Target.get();
  GameObject* tip = toolTip.get();
  if (!stack || !tip) return;
  tip->SetActive(true);
  Vector3 at = stack->ScreenPosition();
  tip->transform().SetPosition({at.x, at.y, 0});
  // The text is rewritten on each Update, so chips added under the pointer show up at once.
  if (Text* t = toolTipText.get()) t->text = Format::Fixed(stack->value(), 2);
}
