#pragma once
// Loads a parking level into the scene through the template, spawns its cars and
// obstacles, notices when the last car has left, pays the win, replays, and keeps two
// leaving cars from meeting on one road.
#include <memory>

#include "game/arcade/parking/ParkingRecords.h"
#include "platform/engine/Component.h"
#include "platform/packages/hypercasual/Environment.h"
#include "platform/packages/hypercasual/LevelSpawner.h"
#include "platform/packages/hypercasual/TouchHandler.h"

class MovableController;

class LevelController : public Behaviour {
 public:
  // Set in the scene.
  Ref<hypercasual::Environment> environment;
  Ref<hypercasual::LevelSpawner> spawner;
  Ref<hypercasual::ObjectPools> pools;
  Ref<hypercasual::CameraRig> cameraRig;
  Ref<hypercasual::UIController> ui;
  Ref<hypercasual::Tutorial> tutorial;
  Ref<hypercasual::TouchHandler> touch;

  static inline Ref<LevelController> instance;
  static inline bool isReplaying = false;

  static hypercasual::Environment* Environment();
  static const Level* CurrentLevel() { return currentLevel_.get(); }

  void Awake() override;
  void Start() override;

  static void Init();
  static void InitLevel(std::shared_ptr<const Level> level);
  static void InitLevelWithLogo(std::shared_ptr<const Level> level);
  static void InitLevelWithTransition(std::shared_ptr<const Level> level);
  static void LoadObstaclesAndCars();
  static void DestroyLevel();
  static void MovableFinished(MovableController* movable);
  static void FinishLevel();
  static void ReplayLevel();
  static Vector3 GetFinishPosition(const Transform* road);
  static bool IsOtherFinishingMovableClose(const MovableController* current);

 private:
  static bool SetCurrent(std::shared_ptr<const Level> level);
  static void TouchOn(bool on);
  static void BounceIn();
  static void TouchAndTutorialLater();
  Routine ReplayRoutine();
  static inline std::shared_ptr<const Level> currentLevel_;
  static inline bool finished_ = false;
};
