#pragma once
// The riding module's layers over the character's weapons, inventory and trigger actions:
// hand IK flags for crawling and flying, drawing a gun while seated, a holder that switches
// at once, one item per equip slot, and the trigger-action check.
#include "game/player/riding/xqCharacterLayers.h"
#include "platform/packages/thirdperson/Actions.h"
#include "platform/packages/thirdperson/Combat.h"

namespace com::kestrun::games {

class xqShooterWeapon : public ShooterWeapon {
 public:
  bool useIkOnCrawlingIdle = true, useIkOnCrawlingFree = true, useIkOnCrawlingStrafe = true;
  bool useIkOnFlyingIdle = true, useIkOnFlyingFree = true, useIkOnFlyingStrafe = true;
};

class xqDrawHideShooterWeapons : public DrawHideShooterWeapons {
 public:
  // As the package's, but a rider on action draws although its input is locked.
  bool DrawShooterWeaponImmediateConditions() override;
};

class xqSimpleHolder : public SimpleHolder {
 public:
  bool equipOnStart = true;
  void Start() override;
  void EquipWeaponImmediatly();
  void UnequipWeaponImmediatly();
};

class xqEquipAreaControl : public Behaviour {
 public:
  Ref<EquipArea> area;
  void Start() override;
  void OnOpen(bool) {}
  // One item, one slot: the picked item leaves every other slot of the area.
  void OnPickUpItemCallBack(EquipArea& area, EquipSlot& slot);
};

// Only a new nearest action, chosen while none runs, is announced (validate, then enter).
class xqGenericAction : public GenericAction {
 public:
  void CheckForTriggerAction() override;
};

class xqTriggerLadderAction : public TriggerLadderAction {
 public:
  bool isStaticEnterMatchTarget = true;
  float enterMatchTargetYOffset = 0.1f;
};

}  // namespace com::kestrun::games
