#pragma once
// The character's input layers: locomotion, then melee, then shooter and melee, each a class
// template over the one before it where a game may slot its own layer in between.
#include "platform/engine/Component.h"
#include "platform/packages/thirdperson/GenericInput.h"
#include "platform/packages/thirdperson/ThirdPersonController.h"

class MeleeManager;
class ShooterManager;
class ShooterWeapon;

class ThirdPersonInput : public Behaviour {
 public:
  GenericInput horizontalInput{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
  GenericInput verticallInput{"Vertical", "LeftAnalogVertical", "Vertical"};
  GenericInput jumpInput{"Space", "X", "Jump"};
  GenericInput rollInput{"Q", "B", "Roll"};
  GenericInput sprintInput{"LeftShift", "LeftStickClick", "Sprint"};
  GenericInput crouchInput{"C", "Y", "Crouch"};
  GenericInput actionInput{"E", "A", "Action"};

  // The controller on the same object, taken when the input starts (or by a layer that wakes).
  ThirdPersonControl* cc = nullptr;
  Ref<Behaviour> ccOwner;

  // Locks: basic (jump, roll, crouch, sprint), movement, and everything.
  bool lockBasicInput = false, lockMoveInput = false, lockInput = false;
  void SetLockBasicInput(bool value) { lockBasicInput = value; }
  void SetLockMoveInput(bool value) { lockMoveInput = value; }
  // Each layer adds its own locks to "all".
  virtual void SetLockAllInput(bool value) { lockInput = value; }

  void Start() override;
  void Update() override;

  virtual void JumpInput();
  virtual bool JumpConditions();
  virtual bool RollConditions();
  virtual void RollInput();

 protected:
  ThirdPersonControl* Controller();
  void TakeController();
  virtual void InputHandle();
};

class MeleeManager;

template <class Base>
class MeleeCombatInput : public Base {
 public:
  GenericInput weakAttackInput{"Mouse0", "RB", "WeakAttack"};
  GenericInput blockInput{"Mouse1", "LB", "Block"};
  Ref<MeleeManager> meleeManager;
  bool isBlocking = false;
  // Holds off attacks and blocks, nothing else.
  bool lockMeleeInput = false;
  void SetLockMeleeInput(bool value) { lockMeleeInput = value; }
  void SetLockAllInput(bool value) override {
    Base::SetLockAllInput(value);
    SetLockMeleeInput(value);
  }

 protected:
  void InputHandle() override;
};

// The shooter layer's inputs, for those that only know "a shooter input" (drawing and hiding).
struct ShooterInputs {
  virtual ~ShooterInputs() = default;
  GenericInput aimInput{"Mouse1", "LT", "Aim"};
  GenericInput shotInput{"Mouse0", "RT", "Shot"};
  GenericInput reloadInput{"R", "LB", "Reload"};
  Ref<ShooterManager> shooterManager;
  bool isAimingByInput = false;
  bool allowAttack = true;
  // Holds off aiming, shooting and reloading; the character still walks.
  bool lockShooterInput = false;
  void SetLockShooterInput(bool value) { lockShooterInput = value; }
};

template <class Base>
class ShooterMeleeInput : public Base, public ShooterInputs {
 public:
  ShooterWeapon* CurrentActiveWeapon() const;
  void SetLockAllInput(bool value) override {
    Base::SetLockAllInput(value);
    SetLockShooterInput(value);
  }

 protected:
  void InputHandle() override;
};

#include "platform/packages/thirdperson/ThirdPersonInputLayers.inl"
