#pragma once
// The lot around a level: its floor, the four roads along its edges (a trigger each, and
// the point down the road where a leaving piece disappears), the start logo, the win
// panel with its world-space buttons, and the camera rig looking down on it all.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/media/Camera.h"
#include "platform/media/ParticleSystem.h"
#include "platform/packages/hypercasual/AdsWrapper.h"
#include "platform/packages/hypercasual/Puzzle.h"
#include "platform/ui/Ui.h"

namespace hypercasual {

// A button in the world (tag "WorldSpaceButton", layer 10) that a tap on the win panel presses.
class WorldSpaceButton : public Behaviour {
 public:
  static constexpr int kLayer = 10;
  static inline const std::string kTag = "WorldSpaceButton";
  std::function<void()> onPress;
  void Press() {
    if (onPress) onPress();
  }
};

class Environment : public Behaviour {
 public:
  enum class Road { North, South, East, West };
  static constexpr float kRoadOffset = 2.5f;   // from the lot's edge to the road's line
  static constexpr float kFinishReach = 10;    // how far past the lot a road ends

  // Set in the scene.
  Ref<GameObject> lot;        // floor, scaled to the lot
  Ref<GameObject> roads[4];   // triggers, in Road order
  Ref<GameObject> logo;       // the start logo
  Ref<GameObject> winCanvas;  // the win panel's labels
  Ref<GameObject> winPanel;   // the world-space buttons
  Ref<Text> winLevelText, winCoinsText;
  Ref<WorldSpaceButton> collectButton, multiplyButton;

  // The win panel's calls into the game: the coins collected, and whether the multiplier
  // video paid (its coins are then multiplied by 5 and wait to be collected).
  std::function<void(int coins)> onCollect;
  std::function<void(bool paid)> onMultiplierResult;
  static constexpr int kMultiplier = 5;

  void Awake() override;

  void SetUp(const PuzzleLevel& level, bool withLogo);
  // The floor, the roads and the win panel around a lot of that size.
  void LayOut(Vector2Int lotSize);
  // The lot set up for the next level, without the logo.
  void NewLevelTransition(const PuzzleLevel& level) {
    SetUp(level, false);
    ++transitions_;
  }
  void FirstTap();
  void BlendToClear() { clear_ = true; }
  void ShowWinPanel(int levelNumber, int coins);
  void HideWinCanvas();
  // The coins on the panel, and the multiplier video's result.
  int panelCoins() const { return panelCoins_; }
  void MultiplyCoins(int factor) {
    panelCoins_ *= factor;
    RefreshCoins();
  }
  void Collect();
  // The multiplier's rewarded video, through the template's advert wrapper.
  void Multiply();
  // Down the road that `trigger` belongs to; the lot's centre for another object.
  Vector3 FinishPoint(const Transform* trigger) const;

  bool clear() const { return clear_; }
  int transitions() const { return transitions_; }
  Vector2Int lotSize() const { return size_; }

 private:
  void RefreshCoins();
  Vector2Int size_{15, 15};
  int panelCoins_ = 0;
  int transitions_ = 0;
  bool clear_ = false;
};

// The main camera over the lot: a play position, a menu position, the win particle.
class CameraRig : public Behaviour {
 public:
  Ref<Camera> cam;
  Ref<ParticleSystem> winParticle;
  void InitForLevel(Vector2Int lotSize);
  void ToPlayPosition() { inPlay_ = true; }
  void ToMenuPosition() {
    inPlay_ = false;
    if (winParticle) winParticle->Play();
  }
  void WinParticleOff() {
    if (winParticle) winParticle->Stop();
  }
  bool inPlay() const { return inPlay_; }

 private:
  bool inPlay_ = false;
};

// What the template's UI does for the game: the level label and the slides of the replay
// and skip buttons are handed to the game's own canvas.
class UIController : public Behaviour {
 public:
  float safeAreaTopOffset = 0;
  std::function<void(int)> levelText;
  std::function<void(bool)> replayButton, skipButton;
  void SetLevelText(int level) {
    if (levelText) levelText(level);
  }
  void SetReplayButtonVisible(bool shown) {
    if (replayButton) replayButton(shown);
  }
  void SetSkipButtonVisible(bool shown) {
    if (skipButton) skipButton(shown);
  }
  void ShowReplayButton() { SetReplayButtonVisible(true); }
};

}  // namespace hypercasual
