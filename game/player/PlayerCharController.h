#pragma once
// The character on foot: finishes the hub's walk to the car door, reacts to the world's
// triggers (doors, water, the hall's machines and the villa's stations, challenge markers)
// and reloads the world when it drowns.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Routine.h"

class CarPickManager;
class GamePlayManager;
class NavMeshAgent;
class Transform;

class PlayerCharController : public Behaviour {
 public:
  static inline Ref<PlayerCharController> instance;
  static inline int enemyKilled = 0;

  Ref<GamePlayManager> gameManager;
  Ref<NavMeshAgent> _navmesh;
  Ref<GameObject> targetDoor;
  float reachThreshold = 0.5f;
  Ref<GameObject> switchControlBtn;
  Ref<GameObject> fakeShadow;
  // The police on foot that every third defeated enemy calls, placed `spawnDistance` behind
  // (or beside) `player` on `groundLayer`, clear of `buildingLayer`.
  Prefab policeCharacters;
  Ref<GameObject> player;
  float spawnDistance = 5;
  int groundLayer = 0, buildingLayer = 0;
  // Exercise props the villa's actions show and hide.
  std::vector<Ref<GameObject>> lowWeightdumbbells, bicepWeightdumbbells;
  Ref<GameObject> smalldumbbells, heavydumbbells, wineGlass;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void OnReachCarDoor();
  // Bound to the street enemies' deaths.
  void CheckKilledEnemy();
  void SpawnPoliceCharacter();
  void DashAttackSkip_Call() {}
  void DashAttackSkip_Off() {}
  Routine ShowRevivePanel();

 private:
  GamePlayManager* Hub();
  // The door of the player's car, when there is one.
  Transform* CarDoor();
  void Drown();
  void EnterCarPick(GamePlayManager& hub, CarPickManager& spot);
};
