#pragma once
// The crash racer's game controller: the game state and its event, the scene's physics and
// frame-rate values, the pools, the endless road that recycles pieces falling behind the
// camera and fills them with scenery, traffic and gold, the score, start, game over and
// restart.
#include <string>
#include <utility>
#include <vector>

#include "game/arcade/crashracer/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/physics/PhysicsTypes.h"

class PlayerController;

class GameManager : public Behaviour {
 public:
  static inline Ref<GameManager> Instance;
  static inline Event<GameState, GameState> GameStateChanged;
  // Survives the reload that a restart makes, so that the next start skips the start panel.
  static inline bool isRestart = false;
  static inline int _gameCount = 0;
  static int GameCount() { return _gameCount; }

  int targetFrameRate = 30;
  Vector3 gravity{0, -40, 0};
  int initialPathNumber = 6;
  float maxCarSpeed = 20, minCarSpeed = 10;
  float treeAndRockFrequency = 0.5f;
  float carFrequency = 0.5f;
  float reverseCarFrequency = 0.3f;
  float goldFrequency = 0.5f;
  float initialSpeed = 40;
  float playerSpeed = 60;
  float increaseSpeedFactor = 150;
  float turnTime = 0.3f;
  float horizontalThresholdSwipe = 30;
  float verticalThresholdSwipe = 50;
  float rotateAngle = 15;
  bool cameraAlwaysfollowPlayer = true;
  Ref<PlayerController> playerController;
  Ref<GameObject> unactiveCarManager, activeCarManager, treeAndRockManager, firstPath;
  Prefab pathTemplate, leftLampTemplate, rightLampTemplate, goldTemplate;
  std::vector<Prefab> treeAndRockArray, carArray;
  std::vector<Ref<GameObject>> listPath;
  Vector3 previousCarPos;
  int initialCarNumber = 50;
  int initialGoldNumber = 15;
  int initialTreeAndRockNumber = 0;
  float zPathSize = 0;
  int turn = 1;
  float lampCounter = 0;
  int listPathIndex = 0;

  GameManager();

  GameState gameState() const { return _gameState; }
  void SetGameState(GameState state);

  void PrepareGame();
  void StartGame();
  void GameOver();
  void RestartGame(float delay);
  void ExitGame();
  void HidePlayer();
  void ShowPlayer();
  void ReplacePlayerMesh();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  // One pass of the recycling routine (what it does each frame).
  void RecycleStep();

 private:
  void BuildPoolsAndRoad();
  void AddPiece();
  void PlaceLamp(GameObject& piece);
  void FillScenery(GameObject& piece);
  void PlaceTraffic(const std::vector<Vector3>& lanes);
  void PlaceGold(GameObject& piece, const std::vector<Vector3>& lanes);
  void ParkPassedTraffic(float limit);
  void WarnOnce(bool& warned, const std::string& message);
  Routine RecyclePaths();
  Routine AddScoreWhilePlaying();
  Routine ReloadAfter(float delay);

  GameState _gameState = GameState::Prepare;
  int diedSubscription_ = 0;
  // Each pooled traffic car's constraints as built, put back when it is placed again.
  std::vector<std::pair<Ref<GameObject>, RigidbodyConstraints>> carConstraints_;
  bool warnedNoCar_ = false, warnedNoGold_ = false, warnedNoScenery_ = false, warnedPiece_ = false,
       warnedCamera_ = false, warnedLanes_ = false;
};
