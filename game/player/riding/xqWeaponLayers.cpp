/*
 * Fits weapon drawing, holders, equip slots and trigger actions to the riding character. The
 * classes share no state: each changes one decision of its own, and the equip area reaches its
 * work through callbacks that it registers at start.
 */
#include "game/player/riding/xqWeaponLayers.h"

#include "platform/engine/GameObject.h"

namespace com::kestrun::games {

bool xqDrawHideShooterWeapons::DrawShooterWeaponImmediateConditions() {
  if (!DrawWanted()) return false;
  auto* motor = GetComponent<xqThirdPersonMotor>();
  ThirdPersonInput* input = characterInput();
  // Either reason is enough: a rider on action may draw with its input locked, and anyone else
  // needs an unlocked input. With neither component the answer is no.
  return (motor && motor->IsVehicleRiderOnAction()) || (input && !input->lockInput);
}

void xqSimpleHolder::Start() {
  if (equipOnStart) Equip();
}

void xqSimpleHolder::EquipWeaponImmediatly() {
  SetActiveHolder(true);
  SetActiveWeapon(false);
  equipped = true;
}

void xqSimpleHolder::UnequipWeaponImmediatly() {
  SetActiveHolder(false);
  SetActiveWeapon(true);
  equipped = false;
}

void xqEquipAreaControl::Start() {
  EquipArea* equipArea = area.get();
  if (!equipArea) return;
  // The callbacks look the control up through this reference at each call instead of keeping a
  // bare pointer.
  Ref<xqEquipAreaControl> self = this;
  equipArea->onPickUpItemCallBack = [self](EquipArea& a, EquipSlot& slot) {
    if (xqEquipAreaControl* control = self.get()) control->OnPickUpItemCallBack(a, slot);
  };
  if (Inventory* inventory = GetComponentInParent<Inventory>())
    inventory->onOpenCloseInventory.AddListener([self](bool open) {
      if (xqEquipAreaControl* control = self.get()) control->OnOpen(open);
    });
}

void xqEquipAreaControl::OnPickUpItemCallBack(EquipArea& equipArea, EquipSlot& picked) {
  if (!picked.item) return;
  for (EquipSlot& slot : equipArea.equipSlots)
    if (&slot != &picked && slot.item && slot.item->id == picked.item->id) slot.item.reset();
}

void xqGenericAction::CheckForTriggerAction() {
  if ((actions.empty() && !triggerAction) || isLockTriggerEvents) return;
  TriggerGenericAction* nearest = NearestAction();
  if (!doingCustomAction() && nearest != triggerAction.get()) {
    // Out of reach of everything this becomes null and nothing is announced, so coming back to the
    // same action announces it again.
    triggerAction = nearest;
    if (nearest) {
      nearest->OnValidate.Invoke(&gameObject());
      nearest->OnPlayerEnter.Invoke(&gameObject());
    }
  }
  TriggerActionInput();
}

}  // namespace com::kestrun::games
