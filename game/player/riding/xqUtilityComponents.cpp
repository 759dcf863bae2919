/*
 * Holds the frame and event code of small scene helpers that share no state; each works on its own
 * object, its children or what enters it, and stays idle without the collider, camera or target it
 * needs.
 */
#include "game/player/riding/xqUtilityComponents.h"

#include <algorithm>

#include "platform/engine/Input.h"

namespace com::kestrun::games {

void xqBillboard::Start() { tr = &transform(); }

void xqBillboard::Update() {
  if (!mainCamera) mainCamera = Camera::main();
  Camera* camera = mainCamera.get();
  if (!camera || !tr) return;
  const Transform& view = camera->transform();
  // Aims along the camera's forward, not at the camera, so the object stays parallel to the view
  // wherever it stands.
  tr->LookAt(tr->position() + view.forward(), view.up());
}

void xqParentTrigger::Start() {
  Collider* own = GetComponent<Collider>();
  if (!own) {
    SetEnabled(false);
    return;
  }
  trigger = own;
  own->SetIsTrigger(true);
  SetEnabled(true);
}

void xqParentTrigger::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (other.transform().parent() != &transform()) other.transform().SetParent(&transform());
}

void xqParentTrigger::OnTriggerExit(Collider& other) {
  if (!other.CompareTag("Player")) return;
  // Detaches only from this object: if another trigger has already taken the player over, that
  // parenting stays.
  if (other.transform().parent() == &transform()) other.transform().SetParent(nullptr);
}

void xqRemoveParent::RemoveParent() {
  transform().SetParent(nullptr);
  OnRemoved.Invoke();
}

void xqResetParticleLoop::OnEnable() {
  std::vector<ParticleSystem*> found = gameObject().GetComponentsInChildren<ParticleSystem>(true);
  if (found.empty()) return;
  particleSystems.assign(found.begin(), found.end());
  particleCount = static_cast<int>(found.size());
}

void xqResetParticleLoop::ResetParticleLoop(bool loop) {
  // The smaller count keeps the index in range if either was changed on its own.
  int count = std::min(particleCount, static_cast<int>(particleSystems.size()));
  for (int i = 0; i < count; ++i)
    if (ParticleSystem* p = particleSystems[static_cast<size_t>(i)].get()) p->loop = loop;
}

void xqSimpleFollowTopDown::Update() {
  if (!target) return;
  CameraZoomInput();
  transform().SetPosition(target->transform().position() + Vector3::up() * height.now);
}

void xqSimpleFollowTopDown::CameraZoomInput() {
  float axis = Input::GetAxis(cameraZoomInput);
  if (axis == 0) return;
  // With zoomSpeed 100, an axis of 0.1 takes a height of 50 down to 40.
  height.now = std::clamp(height.now - axis * zoomSpeed, height.min, height.max);
}

}  // namespace com::kestrun::games
