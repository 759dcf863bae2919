#pragma once
// Characters the computer plays: a chain of layers over the character base, as for the
// player's character (AI motor -> AI control -> combat -> melee or shooter), so that a game
// can slot its own layers in between. The AI looks for a target by layers and tags within
// its sight, chases it on its navigation agent (or straight at it without one) and attacks
// it when close enough.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/packages/thirdperson/Combat.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"

class NavMeshAgent;

enum class AIState { Idle, Chase, Attack, Dead };

class AIControl {
 public:
  virtual ~AIControl() = default;

  // What it looks for: objects on these layers carrying one of these tags.
  int detectionLayer = LayerMask::Everything;
  std::vector<std::string> detectionTags{"Player"};
  // What blocks its sight.
  int obstacleLayer = LayerMask::Of(0);
  float maxDetectDistance = 15;
  float fieldOfView = 120;  // degrees, centred on its forward
  // Once it has a target it keeps it up to this far, seen or not.
  float loseTargetDistance = 25;
  bool useNavMeshAgent = true;
  float chaseSpeed = 3.5f;
  float rotationSpeed = 8;

  Ref<GameObject> currentTarget;
  AIState state = AIState::Idle;

  virtual void FindTarget();
  virtual bool CanSee(GameObject& target);
  // The reach of its attack; the combat layers set it.
  virtual float AttackDistance() const { return 1.2f; }
  virtual void AttackTarget(GameObject&) {}
  // Down characters (dead, or fallen without their capsule) do nothing.
  virtual bool IsDown();

 protected:
  virtual Behaviour& self() = 0;
  void Think(float dt);
  NavMeshAgent* agent();
  void Chase(GameObject& target, float dt);
  void Stop();
  void Face(Vector3 point, float dt);
  Vector3 Eyes();

 private:
  Vector3 chasedTo_;
};

// The AI's character base: its motor.
template <class Base>
class AIMotor : public Base, public AIControl {
 protected:
  Behaviour& self() override { return *this; }
};

template <class Base>
class ControlAI : public Base {
 public:
  // No layer below defines Update: the AI's frame starts here.
  void Update() override { this->Think(Time::deltaTime()); }
};

// Attacks come at most once per `attackInterval` seconds.
template <class Base>
class ControlAICombat : public Base {
 public:
  float attackInterval = 1.2f;
  float attackDistance = 1.2f;
  float AttackDistance() const override { return attackDistance; }
  void AttackTarget(GameObject& target) override {
    if (Time::time() < nextAttack_) return;
    nextAttack_ = Time::time() + attackInterval;
    Strike(target);
  }

 protected:
  virtual void Strike(GameObject&) {}

 private:
  float nextAttack_ = 0;
};

// Strikes with the melee manager on its own object.
template <class Base>
class ControlAIMelee : public Base {
 protected:
  void Strike(GameObject&) override {
    if (MeleeManager* melee = this->template GetComponent<MeleeManager>()) melee->Attack();
  }
};

// The weapons in an AI's hands, and the tags it never shoots at.
class AIShooterManager : public Behaviour {
 public:
  Ref<ShooterWeapon> rWeapon, lWeapon;
  std::vector<std::string> ignoreTags;
  virtual void Init() {}
  ShooterWeapon* CurrentWeapon() const;
  // Fires at `target` unless the first thing in the line of fire carries an ignored tag;
  // reloads an empty clip instead of firing.
  bool ShotAt(GameObject& shooter, GameObject& target);
};

// Shoots from further off with the shooter manager on its own object.
template <class Base>
class ControlAIShooter : public Base {
 public:
  ControlAIShooter() { this->attackDistance = 10; }

 protected:
  void Strike(GameObject& target) override {
    if (AIShooterManager* shooter = this->template GetComponent<AIShooterManager>())
      shooter->ShotAt(this->gameObject(), target);
  }
};

// Follows a leader while it has nobody to fight.
class AICompanion : public Behaviour {
 public:
  Ref<GameObject> leader;
  float followDistance = 3;
  void Update() override;
};

// Turns the head towards the AI's current target.
class AIHeadtrack : public HeadTrack {
 public:
  void LateUpdate() override;
};
