/*
 * Collisions and triggers start nearly everything here. A struck person swaps the living body for
 * a ragdoll, and a coroutine swaps it back after a wait. StreetPerson holds the shared halves of
 * that swap, Fall and StandUp, and PedestrianManager runs them in that order around a timer.
 * PedestrianAI does the same with a ragdoll it already owns, guarded by a flag. The walker steers
 * anew each frame, the ragdoll switch obeys public flags polled in Update, and the traffic
 * pedestrian replaces itself with a fighter.
 */
#include "game/world/StreetPeople.h"

#include "game/player/PlayerCarManager.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/media/SkinnedMeshRenderer.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {
void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* go = object.get()) go->SetActive(active);
}
}  // namespace

// ---------------------------------------------------------------- StreetPerson

bool StreetPerson::IsRunOver(const Collision& collision) {
  if (!collision.collider) return false;
  GameObject& other = collision.gameObject();
  CarController* car = other.GetComponent<CarController>();
  return car && IsRunOverBy(other, car->speed());
}

// All three conditions must hold, and the speed limit itself does not count: a car at exactly 5
// knocks nobody down, one at 5.1 does.
bool StreetPerson::IsRunOverBy(const GameObject& other, float carSpeed) {
  return other.CompareTag("Player") && other.layer() == kPlayerCarLayer && carSpeed > kRunOverSpeed;
}

void StreetPerson::PlayVoice() {
  if (AudioSource* voice = hitvoice.get()) {
    voice->clip = isFemale ? femaleVoice : maleVoice;
    voice->Play();
  }
}

// Returns the ragdoll copy for the caller to keep and destroy, or null without a template; the
// living body is switched off either way.
GameObject* StreetPerson::Fall() {
  GameObject* copy = nullptr;
  if (ragdoll)
    copy = Object::Instantiate(ragdoll, transform().position(), transform().rotation());
  else
    Debug::LogWarning(name() + " has no ragdoll template");
  // The body is made kinematic before its capsule goes, since with neither in place gravity would
  // pull it through the ground.
  if (Rigidbody* body = rb.get()) body->SetIsKinematic(true);
  if (Collider* capsule = cc.get()) capsule->SetEnabled(false);
  if (Animator* animator = anm.get()) animator->SetEnabled(false);
  SetActive(mesh, false);
  PlayVoice();
  return copy;
}

// Reverses the switches made by Fall but leaves the ragdoll copy alone; removing that is the
// caller's job.
void StreetPerson::StandUp() {
  if (Rigidbody* body = rb.get()) body->SetIsKinematic(false);
  if (Collider* capsule = cc.get()) capsule->SetEnabled(true);
  if (Animator* animator = anm.get()) animator->SetEnabled(true);
  SetActive(mesh, true);
}

void StreetPerson::CountOn(const Collision& collision) {
  // A car without the player-car component (a racing car) calls no police.
  if (auto* car = collision.gameObject().GetComponent<PlayerCarManager>()) {
    car->killedPedestrain += 1;
    // Testing for equality after the increment calls the police once, as the count goes from 2 to
    // 3; a fourth fall calls nobody.
    if (car->killedPedestrain == 3) car->SpawnPoliceCar();
  }
  Debug::Log("Hitted Car");
}

// ---------------------------------------------------------------- PedestrianManager

void PedestrianManager::OnCollisionEnter(const Collision& collision) {
  if (IsRunOver(collision)) {
    // The copy is stored before the coroutine starts, because GetUp finds it through this field.
    hittedrag = Fall();
    StartCoroutine(GetUp());
    CountOn(collision);
  }
  // This part also runs for contacts that are no run-over: touching street furniture shifts the
  // person 3 units along the world x axis.
  if (!collision.collider) return;
  GameObject& other = collision.gameObject();
  if (other.CompareTag("Poll") || other.CompareTag("SignalLight") || other.layer() == kStreetFurnitureLayer)
    transform().SetPosition(transform().position() + Vector3{3, 0, 0});
}

// The body is restored before the object goes inactive, so whoever activates it again gets a
// standing, visible person.
Routine PedestrianManager::GetUp() {
  co_await WaitForSeconds{5};
  if (GameObject* copy = hittedrag.get()) Object::Destroy(copy);
  StandUp();
  gameObject().SetActive(false);
}

// ---------------------------------------------------------------- PedestrianAI

void PedestrianAI::Start() {
  mesh.clear();
  for (SkinnedMeshRenderer* renderer : gameObject().GetComponentsInChildren<SkinnedMeshRenderer>())
    mesh.push_back(renderer);
}

// Switches the capsule and the renderers but leaves the object active, so the Recover coroutine
// can go on while the person is hidden.
void PedestrianAI::SetBody(bool alive) {
  if (auto* capsule = GetComponent<CapsuleCollider>()) capsule->SetEnabled(alive);
  for (auto& renderer : mesh)
    if (SkinnedMeshRenderer* r = renderer.get()) r->SetEnabled(alive);
}

void PedestrianAI::OnCollisionEnter(const Collision& collision) {
  // Hits are ignored from the fall until Recover has finished, so two recoveries never overlap.
  if (fallen_ || !collision.collider || !collision.gameObject().CompareTag("Player")) return;
  GameObject* body = ragdoll.get();
  if (!body) {
    Debug::LogWarning(name() + " has no ragdoll");
    return;
  }
  // Set after the ragdoll check: a person without one is not marked as fallen, and each later hit
  // warns again.
  fallen_ = true;
  body->transform().SetPositionAndRotation(transform().position(), transform().rotation());
  body->SetActive(true);
  // A playing animation would fight the physics over the ragdoll's pose.
  if (Animation* animation = body->GetComponent<Animation>()) animation->SetEnabled(false);
  SetBody(false);
  Debug::Log("Hitted Car");
  StartCoroutine(Recover());
}

// The ragdoll is put back at the person's pose and the living body shown 0.2 s before the ragdoll
// is hidden, so there is no moment with neither active. New hits count again after about 10.2 s.
Routine PedestrianAI::Recover() {
  co_await WaitForSeconds{10};
  if (GameObject* body = ragdoll.get()) {
    if (Animation* animation = body->GetComponent<Animation>()) animation->SetEnabled(true);
    body->transform().SetPositionAndRotation(transform().position(), transform().rotation());
  }
  SetBody(true);
  co_await WaitForSeconds{0.2f};
  SetActive(ragdoll, false);
  fallen_ = false;
}

// ---------------------------------------------------------------- PersonController

Vector3 PersonController::ToTarget() const {
  // Without a target the direction is zero, which leaves the walker standing and its rotation
  // untouched.
  return target ? (target->transform().position() - transform().position()).normalized() : Vector3::zero();
}

void PersonController::Start() { targetDirection = ToTarget(); }

void PersonController::Update() {
  RaycastHit hit;
  // Mirrors the direction at the surface that was hit. Walking (0,0,1) into a wall with normal
  // (0,0,-1) gives a dot product of -1 and a new direction of (0,0,-1), of the same length.
  if (Physics::Raycast(transform().position(), transform().forward(), hit, obstacleDistance))
    targetDirection = targetDirection - hit.normal * (2 * Vector3::Dot(targetDirection, hit.normal));
  else
    targetDirection = ToTarget();
  float dt = Time::deltaTime();
  transform().SetPosition(transform().position() + targetDirection * moveSpeed * dt);
  // A zero direction has no facing to turn to, so the rotation is left as it is.
  if (targetDirection.sqrMagnitude() > 0)
    transform().SetRotation(
        Quaternion::Slerp(transform().rotation(), Quaternion::LookRotation(targetDirection), dt * 10));
}

// ---------------------------------------------------------------- DisableRagdoll

DisableRagdoll::DisableRagdoll() {
  // Invoke finds the method by this name, so the string here and those in the Invoke calls must
  // match.
  Callable("DisableAnimator", [this] { DisableAnimator(); });
}

// Limp means colliders on and bodies moved by physics; held means the reverse. With Game_Cp the
// first collider found is passed over, but no body is exempt.
void DisableRagdoll::SetRagdoll(bool limp) {
  GameObject* person = RagdollPerson.get();
  if (!person) return;
  bool first = true;
  for (Collider* collider : person->GetComponentsInChildren<Collider>(true)) {
    if (Game_Cp && first) {
      first = false;
      continue;
    }
    first = false;
    collider->SetEnabled(limp);
  }
  for (Rigidbody* body : person->GetComponentsInChildren<Rigidbody>(true)) body->SetIsKinematic(!limp);
}

void DisableRagdoll::OnEnable() {
  if (Disable) {
    SetRagdoll(false);
    return;
  }
  SetRagdoll(true);
  SetActive(Cyclist, false);
  Invoke("DisableAnimator", 0.1f);
}

void DisableRagdoll::Update() {
  // Both flags are requests: each is cleared as it is served, so setting one acts once.
  if (Activate_Ragdoll) {
    Activate_Ragdoll = false;
    SetRagdoll(true);
    SetActive(Cyclist, false);
    Invoke("DisableAnimator", 0.1f);
  }
  if (Reset_Ragdoll) {
    Reset_Ragdoll = false;
    SetRagdoll(false);
    if (Game_Cp)
      if (Animator* animator = GetComponent<Animator>()) animator->SetEnabled(true);
  }
}

void DisableRagdoll::DisableAnimator() {
  if (Animator* animator = GetComponent<Animator>()) animator->SetEnabled(false);
}

// ---------------------------------------------------------------- Traffic_Pedistrain

void Traffic_Pedistrain::OnTriggerEnter(Collider& other) {
  GameObject& go = other.gameObject();
  // The name and the tag must both match; either one alone is ignored.
  if (go.name() != "hitBox" || !go.CompareTag("Ignore Ragdoll")) return;
  Debug::Log("Player Hit Pedistrain");
  SpawnEnemy();
}

void Traffic_Pedistrain::SpawnEnemy() {
  if (Fighther_Template)
    Object::Instantiate(Fighther_Template, transform().position(), transform().rotation());
  else
    Debug::LogWarning(name() + " has no fighter template");
  // The pedestrian leaves even when there was no template to spawn from.
  gameObject().SetActive(false);
}
