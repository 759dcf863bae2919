#pragma once
// Melee with a hit box, shooter weapons and their manager, drawing and hiding, a simple
// holder, the inventory's equip areas and the lock-on flag.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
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

class MeleeManager : public Behaviour {
 public:
  Ref<HitBox> hitBox;
  float attackDuration = 0.4f;
  void Attack();
  bool isAttacking() const { return attackTimer_ > 0; }
  void Update() override;

 private:
  float attackTimer_ = 0;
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
  // The state the hand is adjusted in ("Default", "Aiming", "Crouching", ...).
  std::string handAdjustmentState = "Default";
  bool isAiming = false;
  ShooterWeapon* CurrentWeapon() const;
  // A weapon is drawn when its object is active.
  bool WeaponInHand() const;
  void SetHandAdjustmentState(const std::string& state);
};

struct ShooterInputs;
class ThirdPersonInput;

// Draws the current shooter weapon at once when the player aims or shoots empty-handed.
class DrawHideShooterWeapons : public Behaviour {
 public:
  bool drawOnAim = true, drawOnHipFire = true, drawOnShot = true;
  virtual bool DrawShooterWeaponImmediateConditions();
  void Update() override;

 protected:
  ShooterInputs* shooterInput() const;
  ThirdPersonInput* characterInput() const;
  // Everything but the lock: the inputs, a weapon to draw, none in hand, no custom action,
  // and an aim or shot asking for it.
  bool DrawWanted() const;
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
