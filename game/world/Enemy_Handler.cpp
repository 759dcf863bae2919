/*
 * Carries out the deaths of a street enemy and decides when fallen officers end a police chase.
 * Being run over and being shot take separate paths, each leaving a ragdoll and removing the enemy
 * later. The chase count is a static shared by all officers, and StopChasing changes it
 * independently of both death paths.
 */
#include "game/world/Enemy_Handler.h"

#include <string>

#include "game/player/PlayerCarManager.h"
#include "game/world/GamePlayManager.h"
#include "game/world/PoliceCars.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticState.h"
#include "platform/packages/thirdperson/Combat.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
// The count is static and outlives the officers, so its starting value is restored through the
// registered reset.
const bool registered = StaticState::Register([] { Enemy_Handler::killedPolice = 2; });
}  // namespace

void Enemy_Handler::OnEnable() {
  GamePlayManager* hub = GamePlayManager::Instance.get();
  GameObject* character = hub ? hub->tpsPlayer.get() : nullptr;
  if (LockOn* lockOn = character ? character->GetComponent<LockOn>() : nullptr) lockOn->inTarget = true;
}

void Enemy_Handler::Start() {
  rb = GetComponent<Rigidbody>();
  cc = GetComponent<CapsuleCollider>();
  anm = GetComponent<Animator>();
  hitvoice = GetComponent<AudioSource>();
}

void Enemy_Handler::OnCollisionEnter(const Collision& collision) {
  if (!IsRunOver(collision)) return;
  // The ragdoll is kept in the field because RemoveAfterRunOver looks it up again after its wait.
  hitted_ragdoll = Fall();
  StartCoroutine(RemoveAfterRunOver());
  CountOn(collision);
}

Routine Enemy_Handler::RemoveAfterRunOver() {
  co_await WaitForSeconds{5};
  if (GameObject* copy = hitted_ragdoll.get()) Object::Destroy(copy);
  Object::Destroy(&gameObject());
}

void Enemy_Handler::SpawnRagdoll() {
  PlayVoice();
  if (ragdoll) {
    GameObject* copy = Object::Instantiate(ragdoll, transform().position(), transform().rotation());
    hitted_ragdoll = copy;
    Object::Destroy(copy, 5);
  }
  // The model vanishes at once, while the object itself stays 10 s, longer than the ragdoll's 5 s.
  if (GameObject* model = mesh.get()) model->SetActive(false);
  Object::Destroy(&gameObject(), 10);
  Debug::Log("Shoot killed");
}

void Enemy_Handler::StopChasing() {
  killedPolice -= 1;
  if (killedPolice <= 0) {
    // The count is refilled even if cars are still chasing, so two more officers must fall before
    // this check runs again. From 2, the first death leaves 1 and the second reaches 0.
    killedPolice = 2;
    // The chase ends when no police car is left to chase; a car counted out earlier
    // already ended it, and officers on foot end it themselves.
    PlayerCarManager* car = PlayerCarManager::Instance.get();
    if (car && car->isPoliceChasing && PoliceCarHandler::RemainingChasers() == 0) {
      car->StopChasing();
      Debug::Log("Police killed");
    }
  }
  // Logged after the refill, so the death that empties the count prints 2, not 0.
  Debug::Log("Police killed 1 " + std::to_string(killedPolice));
}
