#pragma once
// The people of the streets: pedestrians that fall as ragdolls when the player's car runs
// them over, pedestrians with a built-in ragdoll, simple walkers, the ragdoll switch, and
// the traffic system's pedestrians that turn into fighters when struck on foot.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/media/AudioSource.h"

class Animator;
class CapsuleCollider;
class PlayerCarManager;
class Rigidbody;
class SkinnedMeshRenderer;
struct Collision;

// What a pedestrian and an enemy share: a voice, a ragdoll template copied where they
// fall, the live model hidden meanwhile, and the living body's parts.
class StreetPerson : public Behaviour {
 public:
  static constexpr int kPlayerCarLayer = 25;
  static constexpr float kRunOverSpeed = 5;  // km/h of the car that must be exceeded

  Ref<AudioSource> hitvoice;
  AudioClip maleVoice, femaleVoice;
  bool isFemale = false;
  Prefab ragdoll;
  Ref<GameObject> mesh;
  Ref<Rigidbody> rb;
  Ref<CapsuleCollider> cc;
  Ref<Animator> anm;

  // True when `collision` is the player's car (tag "Player", layer 25) going faster than 5.
  static bool IsRunOver(const Collision& collision);
  static bool IsRunOverBy(const GameObject& other, float carSpeed);

 protected:
  // Falls: the ragdoll copy at this pose, the living body switched off, the voice.
  GameObject* Fall();
  void StandUp();
  // Counts the fall on the car that hit; the third one calls the police.
  static void CountOn(const Collision& collision);
  void PlayVoice();
};

// A street pedestrian: falls for 5 s, then is left inactive, ready to be reused.
class PedestrianManager : public StreetPerson {
 public:
  Ref<GameObject> hittedrag;
  static constexpr int kStreetFurnitureLayer = 28;

  void OnCollisionEnter(const Collision& collision) override;
  Routine GetUp();
};

// A pedestrian whose ragdoll is a child object; it falls at any speed of the player.
class PedestrianAI : public Behaviour {
 public:
  Ref<GameObject> ragdoll;
  std::vector<Ref<SkinnedMeshRenderer>> mesh;

  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;
  Routine Recover();

 private:
  void SetBody(bool alive);
  bool fallen_ = false;
};

// Walks towards a target, turning away from what stands in front of it.
class PersonController : public Behaviour {
 public:
  Ref<GameObject> target;
  float moveSpeed = 5;
  float obstacleDistance = 1.5f;
  Vector3 targetDirection;

  void Start() override;
  void Update() override;

 private:
  Vector3 ToTarget() const;
};

// Switches the colliders and bodies of a ragdoll between limp and held.
class DisableRagdoll : public Behaviour {
 public:
  DisableRagdoll();

  Ref<GameObject> RagdollPerson;
  Ref<GameObject> Cyclist;
  bool Disable = false;
  // Leaves the root's own collider alone, and turns the animator back on at reset.
  bool Game_Cp = false;
  bool Activate_Ragdoll = false;
  bool Reset_Ragdoll = false;

  void OnEnable() override;
  void Update() override;
  void DisableAnimator();

 private:
  void SetRagdoll(bool limp);
};

// A pedestrian of the traffic system; struck by the player's melee hit box it turns
// into a fighter.
class Traffic_Pedistrain : public Behaviour {
 public:
  Prefab Fighther_Template;

  void OnTriggerEnter(Collider& other) override;
  void SpawnEnemy();
};
