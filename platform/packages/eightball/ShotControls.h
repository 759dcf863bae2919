#pragma once
// The template's shot controls: the power bar the player pulls, the cue's power
// indicator beside the cue ball, and the potted-balls display.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/PointerEvents.h"

class GameObject;

namespace eightball {

class CueController;

// The power bar: pulled from 0 to 1; letting go shoots with that power. A finger pulls it
// down the screen: `pullPixels` is full power.
class ShotPowerScript : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  Ref<CueController> cueController;
  float pullPixels = 400;
  void OnPointerDown(PointerEventData& e) override { pressY_ = e.position.y; }
  void OnDrag(PointerEventData& e) override { SetPower((pressY_ - e.position.y) / pullPixels); }
  void OnPointerUp(PointerEventData&) override { Release(); }
  float power() const { return power_; }
  void SetPower(float power);
  // The player lets go of the bar.
  void Release();
  void deactivate();
  void activate();
  void resetShotPower() { power_ = 0; }
  bool active() const { return active_; }

 private:
  float power_ = 0;
  bool active_ = true;
  float pressY_ = 0;
};

// How far the cue is drawn back, shown at the cue ball.
class PowerIndicator : public Behaviour {
 public:
  float shown = 0;
  void deactivate();
  void resetPower() { shown = 0; }
};

// The potted balls in a row, in the order they dropped.
class PottedBallsDisplay : public Behaviour {
 public:
  const std::vector<int>& potted() const { return potted_; }
  void AddBall(int number) { potted_.push_back(number); }
  // Slides the earlier balls along to make room; counts how often, for the display.
  void moveOthers() { moves_++; }
  int moves() const { return moves_; }

 private:
  std::vector<int> potted_;
  int moves_ = 0;
};

}  // namespace eightball
