// The input layers' templates (included by ThirdPersonInput.h).
#include "platform/packages/thirdperson/Combat.h"

template <class Base>
void MeleeCombatInput<Base>::InputHandle() {
  Base::InputHandle();
  if (this->lockInput) return;
  isBlocking = blockInput.GetButton();
  if (weakAttackInput.GetButtonDown())
    if (MeleeManager* melee = meleeManager.get()) melee->Attack();
}

template <class Base>
ShooterWeapon* ShooterMeleeInput<Base>::CurrentActiveWeapon() const {
  ShooterManager* manager = shooterManager.get();
  return manager && manager->WeaponInHand() ? manager->CurrentWeapon() : nullptr;
}

template <class Base>
void ShooterMeleeInput<Base>::InputHandle() {
  ShooterManager* manager = shooterManager.get();
  ShooterWeapon* weapon = CurrentActiveWeapon();
  if (!weapon || this->lockInput) {
    Base::InputHandle();
    return;
  }
  // With a gun in hand the attack buttons aim and shoot instead of striking.
  isAimingByInput = aimInput.GetButton();
  manager->isAiming = isAimingByInput;
  if (allowAttack && shotInput.GetButtonDown() && (isAimingByInput || manager->hipfireShot))
    weapon->Shoot(this->transform().position() + Vector3{0, 1.5f, 0}, this->transform().forward(),
                  &this->gameObject());
  if (reloadInput.GetButtonDown()) weapon->Reload();
  ThirdPersonInput::InputHandle();
}
