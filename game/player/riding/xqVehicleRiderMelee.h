#pragma once
// A rider for characters that fight hand to hand: their melee weapons are put away when they
// board and stay locked, with the attack input, until the ride ends.
#include "game/player/riding/xqVehicleRider.h"

class DrawHideMeleeWeapons;
class MeleeManager;

namespace com::kestrun::games {

class xqMeleeCombatInput;

class xqVehicleRiderMelee : public xqVehicleRider {
 public:
  bool hideWeaponsWhenEnter = true;
  // The character's input when it is a melee input, and its melee parts; taken at start.
  Ref<xqMeleeCombatInput> meleeCombatInput;
  Ref<MeleeManager> meleeManager;
  Ref<DrawHideMeleeWeapons> drawHideWeapons;

  void Update() override;
  bool HasWeapon() override;
  void EnterEntry() override;
  void ExitEntry(bool useAnimation) override;
  void ExitActionState(bool byRagdoll) override;
  void Interrupt() override;

 protected:
  Routine StartRoutine() override;
  void SetLockMeleeInput(bool value);
};

}  // namespace com::kestrun::games
