/*
 * Carries out melee attacks, shots and throws, and tracks which weapons are out. A melee attack
 * opens one hit box for a set time, during which trigger contacts deal damage; a shot is a single
 * ray that spends a round. A weapon is in hand while its object is active, so drawing and hiding
 * come down to SetActive, and the managers read that flag back. Attack, equip and reload times run
 * down in Update, which must keep running for an attack to end or the hands to come free. The
 * holder, equip area and inventory stand apart and report through their own events or callback.
 */
#include "platform/packages/thirdperson/Combat.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"

namespace {
// The objects of the weapons a manager holds, right then left.
template <class Weapon>
std::vector<GameObject*> WeaponObjects(const Ref<Weapon>& right, const Ref<Weapon>& left) {
  std::vector<GameObject*> out;
  for (const Ref<Weapon>* weapon : {&right, &left})
    if (Weapon* w = weapon->get()) out.push_back(&w->gameObject());
  return out;
}
}  // namespace

void HitBox::Open() {
  open_ = true;
  hit_.clear();
}

void HitBox::OnTriggerEnter(Collider& other) {
  // Stay events lead here too for as long as contact lasts, so hit_ is what limits an attack to
  // one blow per receiver.
  if (!open_) return;
  GameObject& target = other.gameObject();
  // Tested both ways: objects below the box and those it hangs from are passed over, so a fist
  // does not strike its own arm.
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
  // The sender is the top of the hierarchy, not the limb that carries the box.
  damage.sender = &transform().root()->gameObject();
  damage.activeRagdoll = activeRagdoll;
  damage.damageType = "melee";
  ApplyDamage(&target, damage);
  onHit.Invoke(&target);
}

MeleeWeapon* MeleeManager::WeaponInHand() const {
  for (const Ref<MeleeWeapon>& weapon : {rightWeapon, leftWeapon})
    if (MeleeWeapon* w = weapon.get(); w && w->gameObject().activeInHierarchy()) return w;
  return nullptr;
}

void MeleeManager::Attack() {
  // A new attack may begin before the last has ended, perhaps with another weapon. Update closes
  // just the box in openBox_, so the old one would stay open once that is replaced.
  if (HitBox* open = openBox_.get()) open->Close();
  attackTimer_ = attackDuration;
  MeleeWeapon* weapon = WeaponInHand();
  // A weapon without a hit box of its own falls back to the fist's.
  openBox_ = weapon && weapon->hitBox ? weapon->hitBox : hitBox;
  if (HitBox* box = openBox_.get()) box->Open();
}

void MeleeManager::Update() {
  if (attackTimer_ <= 0) return;
  attackTimer_ -= Time::deltaTime();
  if (attackTimer_ > 0) return;
  if (HitBox* box = openBox_.get()) box->Close();
  openBox_ = nullptr;
}

// True means that a round was spent, not that something was struck: a miss or a hit on the sender
// returns true as well, without onHit.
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
  // Damage needs a health controller on the struck object or above it, while onHit also reports
  // walls and other lifeless things.
  if (target->GetComponentInParent<HealthController>()) ApplyDamage(target, damage);
  onHit.Invoke(*struck, hit.point);
  return true;
}

void ShooterWeapon::Reload() {
  // Moves what the clip lacks, as far as the reserve goes: with 10 of 30 in the clip and 5 in
  // reserve, the clip ends at 15 and the reserve at 0.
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

bool ShooterManager::IsLeftWeapon() const {
  ShooterWeapon* w = CurrentWeapon();
  // A weapon marked as left counts as left even when it sits in the right slot.
  return w && (w->isLeftWeapon || w == lWeapon.get());
}

bool ShooterManager::KnownState(const std::string& state) {
  if (std::find(handAdjustmentStates.begin(), handAdjustmentStates.end(), state) != handAdjustmentStates.end()) {
    // An accepted state resets the memory, so the same unknown name is logged again if it comes
    // back later.
    lastRejected_.clear();
    return true;
  }
  // A caller asking every frame is told once.
  if (state != lastRejected_)
    Debug::LogWarning("Unknown hand adjustment state \"" + state + "\"; kept " + CurrentHandAdjustmentState() + ".");
  lastRejected_ = state;
  return false;
}

void ShooterManager::SetHandAdjustmentState(const std::string& state) {
  if (KnownState(state)) handAdjustmentState = state;
}

bool ShooterManager::SetCustomHandAdjustmentState(const std::string& state) {
  if (!KnownState(state)) return false;
  customHandAdjustmentState = state;
  return true;
}

const std::string& ShooterManager::CurrentHandAdjustmentState() const {
  return customHandAdjustmentState.empty() ? handAdjustmentState : customHandAdjustmentState;
}

void ShooterManager::DrawWeapon() {
  ShooterWeapon* w = CurrentWeapon();
  // A weapon already switched on leaves the timer alone, so repeated calls do not keep the hands
  // busy.
  if (!w || w->gameObject().activeSelf()) return;
  w->gameObject().SetActive(true);
  equipTimer_ = equipTime;
}

void ShooterManager::ReloadWeapon() {
  if (!WeaponInHand()) return;
  // The rounds are in the clip at once; the timer only makes isReloading true for a while
  // afterwards.
  CurrentWeapon()->Reload();
  reloadTimer_ = reloadTime;
}

void ShooterManager::Update() {
  float dt = Time::deltaTime();
  equipTimer_ = std::max(0.0f, equipTimer_ - dt);
  reloadTimer_ = std::max(0.0f, reloadTimer_ - dt);
}

ThirdPersonInput* DrawHideWeapons::characterInput() const { return GetComponent<ThirdPersonInput>(); }

void DrawHideWeapons::ForceHideWeapons() {
  for (GameObject* weapon : Weapons()) weapon->SetActive(false);
}

void DrawHideWeapons::Update() {
  if (!lockDrawHideInput) DrawHideInput();
}

void DrawHideWeapons::DrawHideInput() {
  ThirdPersonInput* character = characterInput();
  if ((character && character->lockInput) || !drawHideInput.GetButtonDown()) return;
  std::vector<GameObject*> weapons = Weapons();
  // One active weapon is enough to put all of them away; drawing happens when none is out.
  if (std::any_of(weapons.begin(), weapons.end(), [](GameObject* w) { return w->activeSelf(); }))
    ForceHideWeapons();
  else
    DrawWeapons();
}

std::vector<GameObject*> DrawHideMeleeWeapons::Weapons() const {
  MeleeManager* manager = GetComponent<MeleeManager>();
  return manager ? WeaponObjects(manager->rightWeapon, manager->leftWeapon) : std::vector<GameObject*>{};
}

void DrawHideMeleeWeapons::DrawWeapons() {
  for (GameObject* weapon : Weapons()) weapon->SetActive(true);
}

// Only behaviours carry these inputs, so the first component that does is the one.
ShooterInputs* DrawHideShooterWeapons::shooterInput() const { return GetComponent<ShooterInputs>(); }

std::vector<GameObject*> DrawHideShooterWeapons::Weapons() const {
  ShooterManager* manager = GetComponent<ShooterManager>();
  return manager ? WeaponObjects(manager->rWeapon, manager->lWeapon) : std::vector<GameObject*>{};
}

void DrawHideShooterWeapons::DrawWeapons() {
  // Drawing goes through the manager, which takes out the current weapon alone and starts its
  // equip time, whereas hiding covers both hands.
  if (ShooterManager* manager = GetComponent<ShooterManager>()) manager->DrawWeapon();
}

bool DrawHideShooterWeapons::DrawWanted() const {
  ShooterInputs* input = shooterInput();
  ThirdPersonInput* character = characterInput();
  ShooterManager* manager = input ? input->shooterManager.get() : nullptr;
  if (!manager || !character || !manager->CurrentWeapon() || manager->WeaponInHand()) return false;
  // customAction is read only while cc and ccOwner are both set; during such an action an aim or
  // shot draws nothing.
  if (ThirdPersonControl* c = character->cc; c && character->ccOwner && c->customAction) return false;
  bool shot = input->shotInput.GetButtonDown();
  // Either shot setting is enough: with drawOnShot off, a shot still draws if the manager allows
  // hip fire and drawOnHipFire is on.
  return (input->aimInput.GetButtonDown() && drawOnAim) || (manager->hipfireShot && shot && drawOnHipFire) ||
         (shot && drawOnShot);
}

bool DrawHideShooterWeapons::DrawShooterWeaponImmediateConditions() {
  ThirdPersonInput* character = characterInput();
  return DrawWanted() && character && !character->lockInput;
}

void DrawHideShooterWeapons::DrawHideInput() {
  // The toggle runs first, so a weapon it has just drawn is already in hand and is not drawn
  // again. Hiding and aiming in the same frame ends with the weapon out.
  DrawHideWeapons::DrawHideInput();
  if (DrawShooterWeaponImmediateConditions()) DrawWeapons();
}

bool ThrowManager::Throw() {
  if (currentThrowObjects <= 0) return false;
  --currentThrowObjects;
  GameObject* thrown = nullptr;
  if (objectToThrow) {
    Transform& from = transform();
    thrown = Instantiate(objectToThrow, from.position() + from.forward() * 0.5f, from.rotation());
    // The upward share makes an arc: with a level forward and a force of 12, the copy leaves at 12
    // forwards and 3.6 upwards.
    if (Rigidbody* body = thrown->GetComponent<Rigidbody>()) body->SetVelocity((from.forward() + Vector3::up() * 0.3f) * throwForce);
  }
  // Without a template the throw still uses one up and listeners receive null.
  onThrow.Invoke(thrown);
  return true;
}

void ThrowManager::Update() {
  ThirdPersonInput* character = GetComponentInParent<ThirdPersonInput>();
  if (character && character->lockInput) return;
  if (throwInput.GetButtonDown()) Throw();
}

void SimpleHolder::Equip() { StartCoroutine(EquipRoutine(true)); }
void SimpleHolder::Unequip() { StartCoroutine(EquipRoutine(false)); }

Routine SimpleHolder::EquipRoutine(bool equip) {
  co_await WaitForSeconds{equipDelay};
  SetActiveHolder(equip);
  SetActiveWeapon(!equip);
  // Set last, so listeners to the holder and weapon events still read the old value of equipped.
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
  // The negative test comes before the conversion to size_t, which would turn -1 into a huge
  // index.
  if (index < 0 || index >= static_cast<int>(equipSlots.size())) {
    Debug::LogError("Equip slot " + std::to_string(index) + " is not in the area's " +
                    std::to_string(equipSlots.size()) + " slots.");
    return;
  }
  EquipSlot& slot = equipSlots[static_cast<size_t>(index)];
  slot.item = item;
  // The callback gets the slot itself, already filled, and may change it in place.
  if (onPickUpItemCallBack) onPickUpItemCallBack(*this, slot);
}

void Inventory::SetOpen(bool open) {
  // Stored before the event, so listeners that read isOpen agree with the value they are passed.
  // The event fires even if nothing changed.
  isOpen = open;
  onOpenCloseInventory.Invoke(open);
}
