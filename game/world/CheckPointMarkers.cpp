/*
 * Drives the markers that guide the player. Chain nodes pass control along by activating the next
 * node and switching themselves off. The challenge and destination markers take their height from
 * the distance to the hub's car, and the challenge marker also runs a fade whose alpha is kept on
 * its canvas group and copied to line and sprite. The turning markers find their target by hub or
 * tag and face it each frame.
 */
#include "game/world/CheckPointMarkers.h"

#include "game/world/GamePlayManager.h"
#include "platform/engine/Engine.h"
#include "platform/media/LineRenderer.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Ui.h"

namespace {
GameObject* HubCar() {
  GamePlayManager* hub = GamePlayManager::Instance.get();
  return hub ? hub->playerVehicle.get() : nullptr;
}

// Turns about the vertical alone by aiming at a point of the marker's own height. A target
// straight above or below leaves no level direction, so the rotation is kept.
void LookLevelAt(Transform& self, const Vector3& at) {
  Vector3 p = self.position();
  if (Vector3{at.x - p.x, 0, at.z - p.z}.magnitude() < 1e-4f) return;
  self.LookAt({at.x, p.y, at.z});
}
}  // namespace

// With limits 0.5 and 3, a distance of 12 gives 1.2, while 50 would give 5 and so leaves the
// height as it was.
float MarkerHeight(float distance, float min, float max, float current) {
  float a = distance / 10;
  return min < a && a < max ? a : current;
}

// ---------------------------------------------------------------- chain node

CheckPointHandler::CheckPointHandler() {
  // Invoke finds the action by this name, so the text here and in Start must match.
  Callable("ShowDistance", [this] { startFlag = true; });
}

void CheckPointHandler::Start() {
  startFlag = false;
  if (Text* t = DistanceText.get()) t->text = "0";
  Invoke("ShowDistance", startAfter);
}

void CheckPointHandler::Update() {
  if (!startFlag || !playercar) return;
  if (Text* t = DistanceText.get())
    t->text = std::to_string(static_cast<int>(Vector3::Distance(transform().position(), playercar->transform().position())));
}

void CheckPointHandler::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Car")) return;
  // The last node has no next one: it only goes.
  if (GameObject* next = NextNode.get()) next->SetActive(true);
  gameObject().SetActive(false);
}

// ---------------------------------------------------------------- challenge marker

void CheckPointLiner::Awake() {
  if (LineRenderer* l = line.get()) l->SetPositionCount(2);
  if (SpriteRenderer* s = image.get()) imageColor = s->color;
}

// Starts at the top, so a marker first seen from beyond its range stands at full height until the
// car comes near.
void CheckPointLiner::Start() { height = max; }

void CheckPointLiner::LateUpdate() {
  if (!target)
    if (GameObject* car = HubCar()) target = car;
  GameObject* t = target.get();
  if (!t) return;
  LineRenderer* l = line.get();
  if (l && pos1) l->SetPosition(0, pos1->transform().position());
  height = MarkerHeight(Vector3::Distance(t->transform().position(), transform().position()), min, max, height);
  // pos2 moves before its world position is read for the line's upper end; in the other order the
  // line would trail a frame behind.
  if (pos2) pos2->transform().SetLocalPosition({0, height, 0});
  if (l && pos2) l->SetPosition(1, pos2->transform().position());
  // Reads the alpha back from the canvas group, so line and sprite agree with it during a fade and
  // after. Without a group the marker counts as fully opaque.
  float alpha = canvasAlpha ? canvasAlpha->alpha() : 1;
  if (l) l->startWidth = l->endWidth = alpha * 0.5f;
  if (SpriteRenderer* s = image.get()) s->color = {imageColor.r, imageColor.g, imageColor.b, alpha};
}

void CheckPointLiner::StartAnimation() {
  if (ParticleSystem* p = particle.get()) p->Stop();
  ToggleUI(false);
  Restart(0, 1);
}

void CheckPointLiner::EndAnimation() {
  if (ParticleSystem* p = particle.get()) p->Play();
  ToggleUI(true);
  // A duration of 0 skips the loop in Fade and goes straight to the final alpha.
  Restart(1, 0);
}

void CheckPointLiner::ToggleUI(bool show) {
  GamePlayManager* hub = GamePlayManager::Instance.get();
  if (!hub) return;
  for (auto& group : hub->uI)
    if (GameObject* go = group.get()) go->SetActive(show);
  if (GameObject* bar = hub->travelBar.get()) bar->SetActive(show);
}

// A fade still running would go on from where the new one set the marker.
void CheckPointLiner::Restart(float targetAlpha, float duration) {
  StopCoroutine(fade_);
  fade_ = {};
  // An inactive object cannot run a coroutine, so the end value is set directly there.
  if (gameObject().activeInHierarchy()) fade_ = StartCoroutine(Fade(targetAlpha, duration));
  else ApplyAlpha(targetAlpha);
}

Routine CheckPointLiner::Fade(float targetAlpha, float duration) {
  // Starts from the alpha now showing, so a fade cut short by another one carries on without a
  // jump.
  float start = canvasAlpha ? canvasAlpha->alpha() : 1;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += Time::deltaTime();
    ApplyAlpha(Mathf::Lerp(start, targetAlpha, elapsed / duration));
    co_await NextFrame{};
  }
  // Frame times rarely add up to the exact duration; this lands on the target value itself.
  ApplyAlpha(targetAlpha);
}

void CheckPointLiner::ApplyAlpha(float alpha) {
  if (CanvasGroup* g = canvasAlpha.get()) g->SetAlpha(alpha);
  if (LineRenderer* l = line.get()) l->startWidth = l->endWidth = alpha * 0.5f;
  if (SpriteRenderer* s = image.get()) s->color = {imageColor.r, imageColor.g, imageColor.b, alpha};
}

// ---------------------------------------------------------------- destination

void DestinationPointHandler::Start() { height = max; }

void DestinationPointHandler::Update() {
  if (!target)
    if (GameObject* car = HubCar()) target = car;
  GameObject* t = target.get();
  if (!t) return;
  height = MarkerHeight(Vector3::Distance(t->transform().position(), transform().position()), min, max, height);
  if (GameObject* a = arrow.get()) a->transform().SetLocalPosition({0, height, 0});
  // The spread follows the height: 2 gives a scale of 40 by 40 with the vertical scale fixed at 2.
  if (GameObject* p = particlesObject.get()) p->transform().SetLocalScale({height * 20, 2, height * 20});
}

// ---------------------------------------------------------------- turning markers

void CheckPointDirection::LateUpdate() {
  if (!playerTransform)
    if (GameObject* car = HubCar()) playerTransform = car;
  if (GameObject* car = playerTransform.get()) LookLevelAt(transform(), car->transform().position());
}

void CheckPointLookAt::Update() {
  if (GameObject* player = GameObject::FindWithTag("Player")) LookLevelAt(transform(), player->transform().position());
}

// Unlike the level markers this one tilts up or down to the target. The tag search runs while the
// reference is empty, and a target at the same spot is skipped for want of a direction.
void DestinationArrow::Update() {
  if (!target) target = GameObject::FindWithTag("UnloadPoint");
  GameObject* t = target.get();
  if (!t) return;
  if (Vector3::Distance(t->transform().position(), transform().position()) < 1e-4f) return;
  transform().LookAt(t->transform().position());
}

void SpeedCheckDirection::Update() {
  if (!target) target = GameObject::FindWithTag("Player");
  GameObject* t = target.get();
  if (!t) return;
  // Within 15 units the sign keeps its last rotation, so it does not swing round as the player
  // passes.
  if (Vector3::Distance(t->transform().position(), transform().position()) > 15)
    LookLevelAt(transform(), t->transform().position());
}
