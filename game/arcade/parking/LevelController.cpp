/*
 * Puts a parking level on the board, brings its pieces in, and closes it when the last car has
 * left. A level arrives ready to play through InitLevel, as a bare board through InitLevelWithLogo
 * followed by LoadObstaclesAndCars, or through InitLevelWithTransition after a win. The current
 * level and the finished and replaying flags are static and shared by these paths. Touch is off
 * while pieces bounce in and after a finish.
 */
#include "game/arcade/parking/LevelController.h"

#include "game/arcade/parking/GameController.h"
#include "game/arcade/parking/MovableController.h"
#include "game/arcade/parking/ParkingLogic.h"
#include "platform/engine/Log.h"
#include "platform/packages/tweening/Tween.h"

using hypercasual::ObjectPools;

// Static state from an earlier scene is dropped here. The instance is set later, in Start, and
// until then the static calls have nothing to act on.
void LevelController::Awake() {
  currentLevel_.reset();
  isReplaying = false;
  finished_ = false;
}

void LevelController::Start() { instance = this; }

hypercasual::Environment* LevelController::Environment() { return instance ? instance->environment.get() : nullptr; }

// A null level is refused and the previous one stays current. Accepting a level also reopens
// FinishLevel.
bool LevelController::SetCurrent(std::shared_ptr<const Level> level) {
  if (!level) {
    Debug::LogError("LevelController: no level to load");
    return false;
  }
  currentLevel_ = std::move(level);
  finished_ = false;
  return true;
}

void LevelController::TouchOn(bool on) {
  if (instance && instance->touch) instance->touch->touchEnabled = on;
}

void LevelController::Init() {
  auto* db = GameController::LevelDatabase();
  if (instance && instance->pools && db) instance->pools->Build(*db);
}

void LevelController::InitLevel(std::shared_ptr<const Level> level) {
  if (!instance || !SetCurrent(std::move(level))) return;
  LevelController& c = *instance;
  if (c.environment) c.environment->SetUp(*currentLevel_, false);
  if (c.pools) {
    // Old pieces go back before SpawnAll; the other way round the new ones would be taken back
    // too.
    c.pools->ReturnAll(ObjectPools::Kind::Obstacle);
    c.pools->ReturnAll(ObjectPools::Kind::Movable);
  }
  if (c.spawner) c.spawner->SpawnAll(*currentLevel_);
  if (c.tutorial) c.tutorial->SetUp(currentLevel_.get());
}

// Sets up the surroundings and empties the board, but spawns nothing; the pieces wait for
// LoadObstaclesAndCars.
void LevelController::InitLevelWithLogo(std::shared_ptr<const Level> level) {
  if (!instance || !SetCurrent(std::move(level))) return;
  LevelController& c = *instance;
  if (c.environment) c.environment->SetUp(*currentLevel_, true);
  if (c.pools) {
    c.pools->ReturnAll(ObjectPools::Kind::Obstacle);
    c.pools->ReturnAll(ObjectPools::Kind::Movable);
  }
}

// Callers must have checked that the instance and the current level exist. Cars and obstacles come
// in as two coroutines side by side.
void LevelController::BounceIn() {
  LevelController& c = *instance;
  if (!c.spawner) return;
  c.StartCoroutine(c.spawner->BounceInMovables(currentLevel_.get()));
  c.StartCoroutine(c.spawner->BounceInObstacles(currentLevel_.get()));
}

void LevelController::TouchAndTutorialLater() {
  // Once the pieces have bounced in; scaled time, so a paused game waits too.
  Tweening::DelayedCall(1, [] {
    // The scene may have been left during the delay.
    if (!instance) return;
    TouchOn(true);
    if (instance->tutorial) instance->tutorial->SetUp(currentLevel_.get());
  }).SetTarget(instance.get());
}

// Unlike the other two ways in, this one also sets the camera and the skip button, as
// StartLevelWithTransition does not.
void LevelController::InitLevelWithTransition(std::shared_ptr<const Level> level) {
  if (!instance) return;
  TouchOn(false);
  if (!SetCurrent(std::move(level))) return;
  LevelController& c = *instance;
  if (c.environment) {
    c.environment->HideWinCanvas();
    c.environment->NewLevelTransition(*currentLevel_);
  }
  BounceIn();
  if (c.ui) c.ui->SetSkipButtonVisible(true);
  if (c.cameraRig) {
    c.cameraRig->InitForLevel(currentLevel_->Size());
    c.cameraRig->ToPlayPosition();
  }
  TouchAndTutorialLater();
}

// Needs a level accepted earlier; without one it does nothing.
void LevelController::LoadObstaclesAndCars() {
  if (!instance || !currentLevel_) return;
  TouchOn(false);
  if (instance->environment) instance->environment->FirstTap();
  BounceIn();
  TouchAndTutorialLater();
}

void LevelController::DestroyLevel() {
  if (!instance) return;
  LevelController& c = *instance;
  // Cars are disabled before their objects return to the pool.
  if (c.spawner)
    for (auto& m : c.spawner->movables())
      if (m) m->Disable();
  if (c.pools) {
    c.pools->ReturnAll(ObjectPools::Kind::Obstacle);
    c.pools->ReturnAll(ObjectPools::Kind::Movable);
  }
}

// The car is removed before the empty test, so the last one to leave ends the level.
// GameController goes first, so WinStage is already true when the win panel appears.
void LevelController::MovableFinished(MovableController* movable) {
  if (!instance || !instance->spawner || !movable) return;
  instance->spawner->Remove(movable);
  movable->Disable();
  if (!instance->spawner->Empty()) return;
  GameController::FinishLevel();
  FinishLevel();
}

void LevelController::FinishLevel() {
  // Once per level, whether the last car drove off or the level was skipped.
  if (!instance || finished_) return;
  finished_ = true;
  LevelController& c = *instance;
  TouchOn(false);
  if (c.spawner) c.StartCoroutine(c.spawner->HideObstaclesWithBounce());
  if (c.environment) c.environment->BlendToClear();
  // Counted from the level's data, as the spawner's list is empty by the time the last car has
  // left.
  const int cars = currentLevel_ ? currentLevel_->MovableObjectsCount() : 0;
  const int coins = parking::CoinReward(cars, GameController::CurrentLevelId());
  // The id counts from 0 and the panel from 1, so id 0 is shown as 1.
  if (c.environment) c.environment->ShowWinPanel(GameController::CurrentLevelId() + 1, coins);
  if (c.ui) {
    c.ui->SetReplayButtonVisible(false);
    c.ui->SetSkipButtonVisible(false);
  }
  if (c.cameraRig) c.cameraRig->ToMenuPosition();
}

void LevelController::ReplayLevel() {
  if (instance) instance->StartCoroutine(instance->ReplayRoutine());
}

// The cars must be fully hidden before they are put back, hence two awaits in sequence. The flag
// covers both, which is how GameController turns away a second replay.
Routine LevelController::ReplayRoutine() {
  isReplaying = true;
  if (spawner) {
    co_await spawner->HideMovablesWithBounce();
    co_await spawner->BringBackMovables(currentLevel_.get());
  }
  isReplaying = false;
}

// Gives the zero vector when there is no environment to ask.
Vector3 LevelController::GetFinishPosition(const Transform* road) {
  hypercasual::Environment* env = Environment();
  return env ? env->FinishPoint(road) : Vector3::zero();
}

// Tells a finishing car whether to hold back for another one on the same road. Cars already
// waiting are passed over, since otherwise two could each wait for the other.
bool LevelController::IsOtherFinishingMovableClose(const MovableController* current) {
  if (!instance || !instance->spawner || !current) return false;
  const Vector3 finish = GetFinishPosition(current->Road());
  for (hypercasual::PuzzleMovable* m : instance->spawner->ActiveMovables()) {
    auto* other = dynamic_cast<MovableController*>(m);
    if (!other || other == current || !other->IsFinishing() || other->IsWaitingForOtherCarToPass() ||
        other->Road() != current->Road())
      continue;
    if (parking::MustWaitFor(current->Position(), current->Length(), other->Position(), other->Length(), finish))
      return true;
  }
  return false;
}
