#pragma once
// Cars of the streets that react to the player: traffic cars that burn and are wrecked
// when shot (a traffic police car lets out its officers and starts a chase), chasing
// police cars that are removed when their officers fall, and their sirens.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"

class Collider;

class TrafficCarHandler : public Behaviour {
 public:
  int bullethitted = 0;
  Prefab destroyedCar;
  Ref<GameObject> buringEffect;
  bool isPoliceCar = false;
  Ref<GameObject> destry;

  void OnEnable() override;
  void SpawnDestroyedCar();
  void SpawnPoliceCharacter();
};

class PoliceCarHandler : public Behaviour {
 public:
  int deadPolice = 0;
  // Police cars that still chase, found at the last count (this one included).
  int remainingCars = 0;

  // Bound in the scene: one of its officers fell.
  void OnPoliceDeath();
  // Counts this car out of the chase (once) and removes it 10 s later.
  void DestroyPoliceCar();
  bool countedOut() const { return countedOut_; }

  // Police cars in the scene that have not been counted out.
  static int RemainingChasers();

 private:
  bool countedOut_ = false;
};

// Switches its siren lights on `delay` seconds after it is enabled.
class PoliceCarSirenOn : public Behaviour {
 public:
  PoliceCarSirenOn();
  int delay = 0;
  Ref<GameObject> sirenLights;

  void OnEnable() override;
  void SirenOn();
};

// Alternates red and blue every `delay` seconds (at least a frame) while enabled.
class PoliceSirenLight : public Behaviour {
 public:
  Ref<GameObject> redlight;
  Ref<GameObject> blueLight;
  float delay = 0.5f;
  bool isRed = false;

  void OnEnable() override;
  void OnDisable() override;
  Routine Blink();

 private:
  CoroutineHandle blink_;
};

// The on-foot shooter's report of a projectile hit on a collider tagged "TrafficCar".
void OnTrafficCarShot(Collider& hit);
