#pragma once
// Health, damage records and their delivery, and the ragdoll a record may switch on.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

class GameObject;

struct Damage {
  float damageValue = 0;
  Ref<GameObject> sender;
  bool activeRagdoll = false;
  int reaction_id = -1;  // the hit reaction the receiver plays, -1 for none
  std::string damageType;
};

class HealthController : public Behaviour {
 public:
  float maxHealth = 100;
  float currentHealth = 100;
  bool isImmortal = false;
  Event<const Damage&> onReceiveDamage;
  Event<GameObject*> onDead;

  bool isDead() const { return currentHealth <= 0; }
  virtual void TakeDamage(const Damage& damage);
  virtual void ChangeHealth(float value);
  virtual void ChangeMaxHealth(float value);
  void ResetHealth() { currentHealth = maxHealth; }
};

// Switched on by a damage record that asks for it, or at death.
class Ragdoll : public Behaviour {
 public:
  bool isActive() const { return active_; }
  void ActivateRagdoll();
  void Awake() override;

 private:
  void OnDamage(const Damage& damage);
  bool active_ = false;
};

// Sends a damage record to whatever takes it on `target` or its parents; a target with
// nothing to take it is logged and left alone.
bool ApplyDamage(GameObject* target, const Damage& damage);
