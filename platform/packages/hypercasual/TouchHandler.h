#pragma once
// The template's finger: taps that start a level or leave its win panel, and swipes that
// it hands to the piece pressed on (a ray from the main camera against layer 8), once per
// press, when the finger has gone far enough. The tutorial of the first level lets only
// its one approved swipe through.
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/packages/hypercasual/Environment.h"
#include "platform/packages/hypercasual/LevelSpawner.h"
#include "platform/packages/hypercasual/Puzzle.h"

namespace hypercasual {

class Tutorial : public Behaviour {
 public:
  int levelIndex = 0;    // database index of the level that teaches
  int movableIndex = 0;  // the piece it lets move
  std::shared_ptr<const LevelDatabase> database;
  Ref<LevelSpawner> spawner;
  Ref<GameObject> hand;  // the hint drawn over the piece

  void SetUp(const PuzzleLevel* level);
  bool running() const { return running_; }
  // Whether a swipe of `movable` by `delta` (press minus current, pixels) may go.
  bool Approves(const PuzzleMovable& movable, Vector2 delta) const;
  void Done();

 private:
  PuzzleMovable* Taught() const;
  bool running_ = false;
};

class TouchHandler : public Behaviour {
 public:
  static constexpr int kMovableLayer = 8;
  static constexpr float kRayLength = 200;
  static constexpr float kSwipePixels = 50;

  Ref<Tutorial> tutorial;
  Ref<UIController> ui;
  // Picking pieces: switched by the game; taps on the start and win stages work anyway.
  bool touchEnabled = false;
  bool replayAllowed = false;

  // The game's answers and calls.
  std::function<bool()> startStage, winStage;
  std::function<void()> onStartTap;
  std::function<void()> onWinTap;

  void Update() override;

 private:
  bool WinTap(Vector2 at);
  void Pick(Vector2 at);
  Ref<PuzzleMovable> picked_;
  Vector2 pressedAt_;
  bool moved_ = false;
};

}  // namespace hypercasual
