/*
 * Keeps melee weapons and the attack input out of use during a ride by wrapping the steps of the
 * base rider. Boarding sets the locks after the base step, while the end of a ride and an
 * interruption lift them before it. The parts they act on are looked up once in StartRoutine, and
 * a character that lacks one simply skips that lock.
 */
#include "game/player/riding/xqVehicleRiderMelee.h"

#include "game/player/riding/xqCharacterLayers.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/thirdperson/Combat.h"

namespace com::kestrun::games {

Routine xqVehicleRiderMelee::StartRoutine() {
  co_await xqVehicleRider::StartRoutine();
  if (!IsAvailable()) co_return;
  // The cast gives null for any other kind of input, and SetLockMeleeInput then does nothing.
  meleeCombatInput = dynamic_cast<xqMeleeCombatInput*>(tpInput());
  meleeManager = GetComponent<MeleeManager>();
  drawHideWeapons = GetComponent<DrawHideMeleeWeapons>();
}

void xqVehicleRiderMelee::Update() {
  xqThirdPersonInput* input = tpInput();
  if (IsAvailable() && input && input->enabled()) xqVehicleRider::Update();
}

bool xqVehicleRiderMelee::HasWeapon() {
  MeleeManager* manager = meleeManager.get();
  return manager && manager->WeaponInHand();
}

void xqVehicleRiderMelee::SetLockMeleeInput(bool value) {
  if (xqMeleeCombatInput* input = meleeCombatInput.get()) input->SetLockMeleeInput(value);
}

void xqVehicleRiderMelee::EnterEntry() {
  xqVehicleRider::EnterEntry();
  if (DrawHideMeleeWeapons* drawHide = drawHideWeapons.get()) {
    // HasWeapon is virtual, so a derived rider decides by its own weapons here. The hiding comes
    // before the lock on drawing and hiding.
    if (hideWeaponsWhenEnter && HasWeapon()) drawHide->ForceHideWeapons();
    drawHide->SetLockDrawHideInput(true);
  }
  SetLockMeleeInput(true);
}

void xqVehicleRiderMelee::ExitEntry(bool useAnimation) {
  if (isOnAction) SetLockMeleeInput(true);
  xqVehicleRider::ExitEntry(useAnimation);
}

void xqVehicleRiderMelee::ExitActionState(bool byRagdoll) {
  if (DrawHideMeleeWeapons* drawHide = drawHideWeapons.get()) drawHide->SetLockDrawHideInput(false);
  SetLockMeleeInput(false);
  xqVehicleRider::ExitActionState(byRagdoll);
}

void xqVehicleRiderMelee::Interrupt() {
  if (DrawHideMeleeWeapons* drawHide = drawHideWeapons.get()) drawHide->SetLockDrawHideInput(false);
  SetLockMeleeInput(false);
  xqVehicleRider::Interrupt();
}

}  // namespace com::kestrun::games
