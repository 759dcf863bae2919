#pragma once
// Melee with a hit box and weapons in hand, shooter weapons and their manager, drawing and
// hiding, throwing equipment, a simple holder, the inventory's equip areas and the lock-on flag.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Routine.h"
#include "platform/packages/thirdperson/GenericInput.h"
#include "platform/packages/thirdperson/Health.h"

class Collider;
class GameObject;

// A trigger on a limb: while its attack is open, whatever it touches (or already stands in
// it) takes its damage once per attack, unless its tag is ignored.
class HitBox : public Behaviour {
 public:
  float damage = 10;
  bool activeRagdoll = false;
  std::vector<std::string> ignoreTags;
  Event<GameObject*> onHit;
  bool isOpen() const { return open_; }
  void Open();
  void Close() { open_ = false, hit_.clear(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

 private:
  bool open_ = false;
  std::vector<Ref<GameObject>> hit_;
};

// A weapon held for melee; its own hit box strikes in place of the fist's.
class MeleeWeapon : public Behaviour {
 public:
  Ref<HitBox> hitBox;
};

class MeleeManager : public Behaviour {
 public:
  Ref<HitBox> hitBox;  // the bare fist's
  Ref<MeleeWeapon> leftWeapon, rightWeapon;
  float attackDuration = 0.4f;
  // A weapon is in hand while its object is active; the right one first.
  MeleeWeapon* WeaponInHand() const;
  void Attack();
  bool isAttacking() const { return attackTimer_ > 0; }
  void Update() override;

 private:
  float attackTimer_ = 0;
  Ref<HitBox> openBox_;
};

class ShooterWeapon : public Behaviour {
 public:
  float damage = 25;
  float range = 100;
  int clipSize = 30;
  int ammo = 30;
  int reserveAmmo = 90;
  bool isLeftWeapon = false;
  // Hits are heard by whatever they strike (its damage receiver) and by these listeners.
  Event<Collider&, Vector3> onHit;
  Event<> onShot;
  // A ray from `origin` along `direction`; false with an empty clip.
  bool Shoot(Vector3 origin, Vector3 direction, GameObject* sender);
  void Reload();
};

class ShooterManager : public Behaviour {
 public:
  Ref<ShooterWeapon> rWeapon, lWeapon;
  std::vector<std::string> ignoreTags;
  bool hipfireShot = true;
  bool useLeftIK = true, useRightIK = true;
  // The weapon adjustment data: every state a hand can be adjusted in.
  std::vector<std::string> handAdjustmentStates{"Default", "Aiming", "Crouching", "CrouchingAiming"};
  // The state the hand is adjusted in ("Default", "Aiming", "Crouching", ...).
  std::string handAdjustmentState = "Default";
  // A state that wins over the automatic one while set (a seated rider's, say); empty when none.
  std::string customHandAdjustmentState;
  bool isAiming = false, isShooting = false;
  // How long the hands are busy after a draw and a reload.
  float equipTime = 0.3f, reloadTime = 1.2f;
  ShooterWeapon* CurrentWeapon() const;
  // A weapon is drawn when its object is active.
  bool WeaponInHand() const;
  // The current weapon is the one of the left hand.
  bool IsLeftWeapon() const;
  // Unknown states are logged and the current one kept.
  void SetHandAdjustmentState(const std::string& state);
  bool SetCustomHandAdjustmentState(const std::string& state);
  void ResetCustomHandAdjustmentState() { customHandAdjustmentState.clear(); }
  const std::string& CurrentHandAdjustmentState() const;
  bool isEquipping() const { return equipTimer_ > 0; }
  bool isReloading() const { return reloadTimer_ > 0; }
  // The current weapon taken out of its holster: the hands are busy for `equipTime`.
  void DrawWeapon();
  // The clip of the weapon in hand refilled: the hands are busy for `reloadTime`.
  void ReloadWeapon();
  void Update() override;

 private:
  bool KnownState(const std::string& state);
  float equipTimer_ = 0, reloadTimer_ = 0;
  std::string lastRejected_;
};

struct ShooterInputs;
class ThirdPersonInput;

// Takes the character's weapons out or puts them away by the draw/hide input. Its lock holds
// that input off (a seated rider's, say); a forced hide works whatever the lock.
class DrawHideWeapons : public Behaviour {
 public:
  GenericInput drawHideInput{"H", "Back", "DrawHide"};
  bool lockDrawHideInput = false;
  void SetLockDrawHideInput(bool value) { lockDrawHideInput = value; }
  // Every weapon in hand put away at once.
  void ForceHideWeapons();
  void Update() override;

 protected:
  // The weapons' objects, whether in hand or put away.
  virtual std::vector<GameObject*> Weapons() const = 0;
  virtual void DrawWeapons() = 0;
  // Every frame the input is not locked: the toggle, and what a kind adds to it.
  virtual void DrawHideInput();
  ThirdPersonInput* characterInput() const;
};

class DrawHideMeleeWeapons : public DrawHideWeapons {
 protected:
  std::vector<GameObject*> Weapons() const override;
  void DrawWeapons() override;
};

// Also draws the current shooter weapon at once when the player aims or shoots empty-handed.
class DrawHideShooterWeapons : public DrawHideWeapons {
 public:
  bool drawOnAim = true, drawOnHipFire = true, drawOnShot = true;
  virtual bool DrawShooterWeaponImmediateConditions();

 protected:
  std::vector<GameObject*> Weapons() const override;
  void DrawWeapons() override;
  void DrawHideInput() override;
  ShooterInputs* shooterInput() const;
  // Everything but the lock: the inputs, a weapon to draw, none in hand, no custom action,
  // and an aim or shot asking for it.
  bool DrawWanted() const;
};

// Throwing equipment (grenades) on an object of its own among the character's children: the
// throw input launches a copy of `objectToThrow` forwards while any are left. Put away (its
// object inactive), it throws nothing.
class ThrowManager : public Behaviour {
 public:
  GenericInput throwInput{"G", "RB", "Throw"};
  Prefab objectToThrow;
  int currentThrowObjects = 3;
  float throwForce = 12;
  Event<GameObject*> onThrow;
  // False with none left; the copy, when there is a template, flies off along its forward.
  bool Throw();
  void Update() override;
};

// Switches between a weapon put away (`weaponObject`) and equipped (`holderObject`, what the
// character holds); the timed equip and unequip wait `equipDelay`.
class SimpleHolder : public Behaviour {
 public:
  Ref<GameObject> holderObject, weaponObject;
  float equipDelay = 0.5f;
  bool equipped = false;
  Event<> onEnableHolder, onDisableHolder, onEnableWeapon, onDisableWeapon;
  virtual void Equip();
  virtual void Unequip();
  Routine EquipRoutine(bool equip);
  virtual void SetActiveHolder(bool active);
  virtual void SetActiveWeapon(bool active);
};

struct Item {
  int id = 0;
  std::string name;
};

struct EquipSlot {
  std::optional<Item> item;
  bool isValid = true;
};

class EquipArea : public Behaviour {
 public:
  std::vector<EquipSlot> equipSlots;
  std::function<void(EquipArea&, EquipSlot&)> onPickUpItemCallBack;
  // Puts `item` into slot `index`; an index outside the slots is logged and ignored.
  void AddItemToEquipSlot(int index, const Item& item);
};

class Inventory : public Behaviour {
 public:
  Event<bool> onOpenCloseInventory;
  bool isOpen = false;
  void SetOpen(bool open);
};

// A character aiming at a target (the street's fighters set its in-target flag).
class LockOn : public Behaviour {
 public:
  bool isLockingOn = false;
  bool inTarget = false;
};
