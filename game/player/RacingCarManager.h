#pragma once
// The component on the player's car in a race, the slimmer twin of PlayerCarManager: the
// racing kit runs the race; this keeps the car's lights, shadow and rain splash, counts
// the race checkpoints and lights the next one, knocks down street props, hides the
// weather in tunnels and turns nitro on and off. The hub's damage check dresses it with
// smoke and fire.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/media/Material.h"

class CarController;
class GamePlayManager;
class GameObject;

class RacingCarManager : public Behaviour {
 public:
  // The first racing car to wake keeps it; a destroyed car reads empty.
  static inline Ref<RacingCarManager> Instance;

  Ref<CarController> carController;
  Ref<GamePlayManager> gameManager;
  // Race checkpoints passed by this car.
  int checkPointIndex = 0;
  // The body's shared material and its clean texture.
  Material* bodyMaterial = nullptr;
  Texture bodyTexture;
  Ref<GameObject> carShadow, reverseLight, brakeLights, waterSplash;
  Ref<GameObject> smokeParticles, fireParticles;
  Ref<GameObject> nitroParticles;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // Top speed above the hub's normal one and the nitro effects.
  void NitroEnable(bool on);

 private:
  void PassCheckPoint(GameObject& checkpoint);
  void Tunnel(bool entering);
};
