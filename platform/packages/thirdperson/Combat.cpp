#include "platform/packages/thirdperson/Combat.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"

void HitBox::Open() {
  open_ = true;
  hit_.clear();
}

void HitBox::OnTriggerEnter(Collider& other) {
  if (!open_) return;
  GameObject& target = other.gameObject();
  if (target.transform().IsChildOf(&transform()) || transform().IsChildOf(&target.transform())) return;
  if (std::find(ignoreTags.begin(), ignoreTags.end(), target.tag()) != ignoreTags.end()) return;
  // Once per character, however many of its colliders the box touches.
  HealthController* health = target.GetComponentInParent<HealthController>();
  GameObject* receiver = health ? &health->gameObject() : &target;
  for (const Ref<GameObject>& seen : hit_)
    if (seen.get() == receiver) return;
  hit_.push_back(receiver);
  Damage damage;
  damage.damageValue = this->damage;
  damage.sender = &transform().root()->gameObject();
  damage.activeRagdoll = activeRagdoll;
  damage.damageType = "melee";
  ApplyDamage(&target, damage);
  onHit.Invoke(&target);
}

void MeleeManager::Attack() {
  attackTimer_ = attackDuration;
  if (HitBox* box = hitBox.get()) box->Open();
}

void MeleeManager::Update() {
  if (attackTimer_ <= 0) return;
  attackTimer_ -= Time::deltaTime();
  if (attackTimer_ <= 0)
    if (HitBox* box = hitBox.get()) box->Close();
}

bool ShooterWeapon::Shoot(Vector3 origin, Vector3 direction, GameObject* sender) {
  if (ammo <= 0) return false;
  --ammo;
  onShot.Invoke();
  RaycastHit hit;
  if (!Physics::Raycast(origin, direction.normalized(), hit, range, Physics::DefaultRaycastLayers,
                        QueryTriggerInteraction::Ignore))
    return true;
  Collider* struck = hit.collider.get();
  GameObject* target = struck ? &struck->gameObject() : nullptr;
  if (!target || target == sender) return true;
  Damage damage;
  damage.damageValue = this->damage;
  damage.sender = sender;
  damage.damageType = "projectile";
  if (target->GetComponentInParent<HealthController>()) ApplyDamage(target, damage);
  onHit.Invoke(*struck, hit.point);
  return true;
}

void ShooterWeapon::Reload() {
  int wanted = std::min(clipSize - ammo, reserveAmmo);
  ammo += wanted;
  reserveAmmo -= wanted;
}

ShooterWeapon* ShooterManager::CurrentWeapon() const {
  if (ShooterWeapon* r = rWeapon.get()) return r;
  return lWeapon.get();
}

bool ShooterManager::WeaponInHand() const {
  ShooterWeapon* w = CurrentWeapon();
  return w && w->gameObject().activeInHierarchy();
}

void ShooterManager::SetHandAdjustmentState(const std::string& state) {
  static const char* kStates[] = {"Default", "Aiming", "Crouching", "CrouchingAiming"};
  if (std::find(std::begin(kStates), std::end(kStates), state) == std::end(kStates)) {
    Debug::LogWarning("Unknown hand adjustment state \"" + state + "\"; kept " + handAdjustmentState + ".");
    return;
  }
  handAdjustmentState = state;
}

// Only behaviours carry these inputs, so the first component that does is the one.
ShooterInputs* DrawHideShooterWeapons::shooterInput() const { return GetComponent<ShooterInputs>(); }

ThirdPersonInput* DrawHideShooterWeapons::characterInput() const { return GetComponent<ThirdPersonInput>(); }

bool DrawHideShooterWeapons::DrawWanted() const {
  ShooterInputs* input = shooterInput();
  ThirdPersonInput* character = characterInput();
  ShooterManager* manager = input ? input->shooterManager.get() : nullptr;
  if (!manager || !character || !manager->CurrentWeapon() || manager->WeaponInHand()) return false;
  if (ThirdPersonControl* c = character->cc; c && character->ccOwner && c->customAction) return false;
  bool shot = input->shotInput.GetButtonDown();
  return (input->aimInput.GetButtonDown() && drawOnAim) || (manager->hipfireShot && shot && drawOnHipFire) ||
         (shot && drawOnShot);
}

bool DrawHideShooterWeapons::DrawShooterWeaponImmediateConditions() {
  ThirdPersonInput* character = characterInput();
  return DrawWanted() && character && !character->lockInput;
}

void DrawHideShooterWeapons::Update() {
  if (!DrawShooterWeaponImmediateConditions()) return;
  if (ShooterManager* manager = GetComponent<ShooterManager>())
    if (ShooterWeapon* w = manager->CurrentWeapon()) w->gameObject().SetActive(true);
}

void SimpleHolder::Equip() { StartCoroutine(EquipRoutine(true)); }
void SimpleHolder::Unequip() { StartCoroutine(EquipRoutine(false)); }

Routine SimpleHolder::EquipRoutine(bool equip) {
  co_await WaitForSeconds{equipDelay};
  SetActiveHolder(equip);
  SetActiveWeapon(!equip);
  equipped = equip;
}

void SimpleHolder::SetActiveHolder(bool active) {
  if (GameObject* holder = holderObject.get()) holder->SetActive(active);
  (active ? onEnableHolder : onDisableHolder).Invoke();
}

void SimpleHolder::SetActiveWeapon(bool active) {
  if (GameObject* weapon = weaponObject.get()) weapon->SetActive(active);
  (active ? onEnableWeapon : onDisableWeapon).Invoke();
}

void EquipArea::AddItemToEquipSlot(int index, const Item& item) {
  if (index < 0 || index >= static_cast<int>(equipSlots.size())) {
    Debug::LogError("Equip slot " + std::to_string(index) + " is not in the area's " +
                    std::to_string(equipSlots.size()) + " slots.");
    return;
  }
  EquipSlot& slot = equipSlots[static_cast<size_t>(index)];
  slot.item = item;
  if (onPickUpItemCallBack) onPickUpItemCallBack(*this, slot);
}

void Inventory::SetOpen(bool open) {
  isOpen = open;
  onOpenCloseInventory.Invoke(open);
}
