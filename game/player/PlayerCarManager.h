#pragma once
// The component on the player's car in the open world. The car-physics controller drives
// the car; this adds the lights, shadow, rain splash and cockpit view around it, and
// routes the world's triggers and collisions (street props, start points, challenge
// markers, failure planes, water, the finish, tunnels, zero-gravity zones, destruction
// boxes, the football) to the hub.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/media/Material.h"

class CarCamera;
class CarController;
class GamePlayManager;
class GameObject;
class ParticleSystem;
class RewardHandlerOnDistance;
class Text;

class PlayerCarManager : public Behaviour {
 public:
  // Cleared when a car component wakes, set each time one is enabled: the last wins.
  static inline Ref<PlayerCarManager> Instance;
  static inline int checkPointIndex = 0;
  static inline float tempcount = 0;

  // Destruction boxes that complete a destruction level.
  static constexpr int kDestructionBoxes = 30;

  PlayerCarManager();

  Ref<GamePlayManager> gameManager;
  Ref<CarCamera> cam;
  Ref<CarController> carController;
  Ref<GameObject> dummyPlayer;
  // The body's shared material and its clean texture.
  Material* bodyMaterial = nullptr;
  Texture bodyTexture;
  Ref<GameObject> body, Interior;
  Ref<GameObject> displayspeed;
  Ref<GameObject> RPMNeedle, KMHNeedle;
  Ref<GameObject> brakeLights, reverseLight, frontLight, neonLight, carShadow, waterSplash;
  Prefab woodbox;
  Ref<ParticleSystem> hitParticele;
  // Where the character stands when the world starts beside the car.
  Ref<GameObject> playerStartingPostion;
  // Beside the driver's door, facing it: where the walking character boards.
  Ref<GameObject> enterPosition;
  // The driver's door that opens as the character gets in; without one the switch fades.
  Ref<GameObject> door;
  // The marker at the door, off while the player drives.
  Ref<GameObject> doorParticles;
  Ref<Text> pointsDisplay;
  int killedPedestrain = 0;
  bool hasCollidedWithPlane = false;
  int collisionCount = 2;
  int maxHits = 0;
  bool isWater = false;
  float impactForce = 1000;

  // ---- damage effects the hub's damage check switches on
  Ref<GameObject> smokeParticles, fireParticles;
  Texture lightfireTexture, darkfireTexture;

  // ---- police chase
  Prefab policeCar;
  Ref<GameObject> player;
  float spawnDistance = 5;
  int groundLayer = 0;
  int buildingLayer = 0;
  bool isPoliceChasing = false;

  void SpawnPoliceCar();
  void StartChasing();
  void StopChasing();
  Routine HideEscapedPanel();
  // Waits a moment and asks the hub to put the car back (failure planes, water).
  Routine RespawnAfterFailure();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  // Re-arms the failure planes.
  void ResetCollisionFlag();
  // Bound to the scene.
  void playercarretyr();
  void AddForce();
  // Called by name 3 s after the car is enabled: the hub's top speed for the car.
  void SpeedSet();

  Routine SetRespawnAfter(Ref<GameObject> startPoint);

  // ---- distance, speed cameras, points boxes and nitro (PlayerCarManagerProgress.cpp)
  Vector3 lastPosition;
  float totalDistance = 0;  // metres of this drive, free ride only
  float tempdist = 0;       // kilometres stored when the component was last disabled
  int rewardamount = 0;
  Ref<GameObject> nitroParticles;
  static constexpr float kSpeedCheckLimit = 120;
  static constexpr float kPointsTarget = 5000;
  // Top speed above the hub's normal one and the nitro effects.
  void NitroEnable(bool on);

 private:
  GamePlayManager* Hub();
  // The weather chosen in the menu, read again only when the store changes.
  bool rainy_ = false;
  unsigned long long weatherRead_ = ~0ull;
  void UpdateLights();
  void UpdateCockpit();
  void OfferChallenge(GameObject& marker);
  void FailurePlane();
  void LevelComplete(GameObject& finish);
  void EnterTunnel(bool entering);
  void LeaveChallengeMarker();
  void DestructionBox(GameObject& box);
  // A level's checkpoint: counts it and lights the next one (PlayerCarManagerLevels.cpp).
  void PassCheckPoint(GameObject& checkpoint);
  void PushBall(const Collision& collision);
  void PoliceSensor(GameObject& sensor);
  void RammedPoliceCar(GameObject& parked);

  void TrackDistance();
  void StoreDistance();
  void SpeedCheck();
  void PointsBox(bool paint);
  void FlyPointsLabel(const std::string& text, Color color);
  // One credit per burst: every check or box adds to the pending sum, the first credit to
  // land pays all of it and retires the burst's other credits.
  void StartCoinCredit();
  Routine SpawnCoinsDelay(int burst);
  Ref<RewardHandlerOnDistance> rewardPanel_;
  int pendingCoins_ = 0;
  int creditBurst_ = 0;
  bool pointsLevelCompleted_ = false;

  // This component slowed time for a challenge marker (and only then restores it).
  bool slowedTime_ = false;
};
