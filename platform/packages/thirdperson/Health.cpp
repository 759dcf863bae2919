/*
 * Delivers damage records to a health component and lets a ragdoll react to them. ApplyDamage
 * finds the receiver, TakeDamage lowers its health and raises the events, and Ragdoll, subscribed
 * in Awake, answers by switching off the animator and freeing the body.
 */
#include "platform/packages/thirdperson/Health.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Rigidbody.h"

void HealthController::TakeDamage(const Damage& damage) {
  if (isDead()) return;
  // Health drops before the event goes out, so Ragdoll::OnDamage already sees a fatal hit as
  // death. An immortal character loses nothing, but its listeners still hear of the hit.
  if (!isImmortal) ChangeHealth(-damage.damageValue);
  onReceiveDamage.Invoke(damage);
  if (isDead()) onDead.Invoke(&gameObject());
}

void HealthController::ChangeHealth(float value) { currentHealth = std::clamp(currentHealth + value, 0.0f, maxHealth); }

void HealthController::ChangeMaxHealth(float value) {
  maxHealth = std::max(0.0f, maxHealth + value);
  // Raising the maximum does not heal: 100 of 100 plus 50 becomes 100 of 150.
  currentHealth = std::min(currentHealth, maxHealth);
}

void Ragdoll::Awake() {
  if (HealthController* health = GetComponent<HealthController>()) {
    // The listener can outlive the ragdoll, so it holds a Ref and checks it instead of capturing a
    // bare pointer.
    Ref<Ragdoll> self = this;
    health->onReceiveDamage.AddListener([self](const Damage& d) {
      if (Ragdoll* r = self.get()) r->OnDamage(d);
    });
  }
}

void Ragdoll::OnDamage(const Damage& damage) {
  HealthController* health = GetComponent<HealthController>();
  if (damage.activeRagdoll || (health && health->isDead())) ActivateRagdoll();
}

void Ragdoll::ActivateRagdoll() {
  if (active_) return;
  active_ = true;
  if (Animator* animator = GetComponent<Animator>()) animator->SetEnabled(false);
  if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetConstraints(RigidbodyConstraints::None);
}

bool ApplyDamage(GameObject* target, const Damage& damage) {
  HealthController* health = target ? target->GetComponentInParent<HealthController>() : nullptr;
  if (!health) {
    Debug::LogWarning(std::string("Damage for ") + (target ? target->name() : "nothing") + " has no receiver.");
    return false;
  }
  health->TakeDamage(damage);
  return true;
}
