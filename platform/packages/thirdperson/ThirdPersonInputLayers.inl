// The input layers' templates (included by ThirdPersonInput.h).
#include "platform/packages/thirdperson/Combat.h"

template <class Base>
void MeleeCombatInput<Base>::InputHandle() {
  Base::InputHandle();
  if (this->lockInput || lockMeleeInput) return;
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
    if (manager && !weapon) manager->isAiming = manager->isShooting = isAimingByInput = false;
    Base::InputHandle();
    return;
  }
  // With a gun in hand the attack buttons aim and shoot instead of striking; locked, they do
  // neither.
  if (!lockShooterInput) {
    isAimingByInput = aimInput.GetButton();
    manager->isAiming = isAimingByInput;
    bool mayShoot = allowAttack && (isAimingByInput || manager->hipfireShot);
    manager->isShooting = mayShoot && shotInput.GetButton();
    if (mayShoot && shotInput.GetButtonDown())
      weapon->Shoot(this->transform().position() + Vector3{0, 1.5f, 0}, this->transform().forward(),
                    &this->gameObject());
    if (reloadInput.GetButtonDown()) manager->ReloadWeapon();
  }
  ThirdPersonInput::InputHandle();
}
