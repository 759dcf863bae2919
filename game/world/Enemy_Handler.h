#pragma once
// A street enemy or police officer: falls when run over (gone after 5 s) or shot (gone
// after 10 s); an officer's death counts down the officers of the chase.
#include "game/world/StreetPeople.h"

class Enemy_Handler : public StreetPerson {
 public:
  // Officers left to fall before the chase may end; back to 2 whenever it reaches 0 and
  // whenever a chase starts or ends.
  static inline int killedPolice = 2;

  Ref<GameObject> hitted_ragdoll;

  // The player's target lock may take it.
  void OnEnable() override;
  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;
  // Bound in the scene: death by shooting.
  void SpawnRagdoll();
  // Bound in the scene: a police officer's death.
  void StopChasing();

  Routine RemoveAfterRunOver();
};
