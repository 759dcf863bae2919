/*
 * Switches the combat buttons as weapons are enabled and disabled, and hides a weapon mesh during
 * animation states. A state's entry starts a delayed hide through the mesh's HiderInTime, and its
 * exit restores it. HiderInTime and WeaponHide sit on the same object and share `turned`, which
 * says whether the animator's tag rules the renderer.
 */
#include "game/player/CombatHud.h"

#include "game/world/GamePlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/media/SkinnedMeshRenderer.h"

namespace {
void SetActive(const Ref<GameObject>& go, bool active) {
  if (GameObject* g = go.get()) g->SetActive(active);
}

// Armed and unarmed items always get opposite states; with no HUD nothing happens.
void ShowArmed(bool armed) {
  ShootingManager* hud = ShootingManager::instance.get();
  if (!hud) return;
  SetActive(hud->shootBtn, armed);
  SetActive(hud->reloadBtn, armed);
  SetActive(hud->UnarmedBtn, !armed);
  SetActive(hud->rifleHang, !armed);
  SetActive(hud->punchIcon, !armed);
}
}  // namespace

void ShootingManager::Start() {
  if (!instance) instance = this;
}

void ShootingManager::GunEnable() {
  GameObject* rifle = riflecollectable.get();
  if (!rifle) return;
  if (GamePlayManager* hub = GamePlayManager::Instance.get(); hub && hub->tpsPlayer)
    rifle->transform().SetPosition(hub->tpsPlayer->transform().position());
  Debug::Log("Guns Position 1");
}

void ShootingManager::DebugStatement(const std::string& text) { Debug::Log(text); }

void Gun_Handler::OnEnable() {
  // Without a HUD the hub is not told of the weapon either.
  if (!ShootingManager::instance) return;
  ShowArmed(true);
  if (GamePlayManager* hub = GamePlayManager::Instance.get(); hub && !GamePlayManager::challangeMode)
    hub->WeaponEquiped();
}

void Gun_Handler::OnDisable() { ShowArmed(false); }

void WeaponHide::Start() { renderer = GetComponent<SkinnedMeshRenderer>(); }

void WeaponHide::Update() {
  Animator* a = animator.get();
  SkinnedMeshRenderer* r = renderer.get();
  // While `turned` is false the renderer is left alone, which is what lets a timed hide last.
  if (!turned || !a || !r) return;
  r->SetEnabled(a->GetCurrentAnimatorStateInfo(0).IsTag(tag));
}

bool WeaponHide::isPlayingAnim(const std::string& name) const {
  Animator* a = animator.get();
  return a && a->GetCurrentAnimatorStateInfo(0).IsName(name);
}

void HiderInTime::hide(float t) {
  Debug::Log("hide");
  StartCoroutine(Hiding(t));
}

void HiderInTime::restore() {
  // Does not show the mesh itself: the next WeaponHide update does so if the current state has the
  // tag.
  if (WeaponHide* rule = GetComponent<WeaponHide>()) rule->turned = true;
}

Routine HiderInTime::Hiding(float t) {
  co_await WaitForSeconds{t};
  // The rule goes off along with the renderer, or WeaponHide's next update could switch the mesh
  // on again.
  if (WeaponHide* rule = GetComponent<WeaponHide>()) rule->turned = false;
  if (SkinnedMeshRenderer* r = GetComponent<SkinnedMeshRenderer>()) r->SetEnabled(false);
}

HiderInTime* HidingMachineBehaviour::Hider() const {
  GameObject* mesh = GameObject::Find(meshName);
  return mesh ? mesh->GetComponent<HiderInTime>() : nullptr;
}

void HidingMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
  Debug::Log("OnStateEnter");
  // A missing mesh or one without the hider is skipped.
  if (HiderInTime* hider = Hider()) hider->hide(t);
}

void HidingMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
  Debug::Log("OnStateExit");
  if (HiderInTime* hider = Hider()) hider->restore();
}
