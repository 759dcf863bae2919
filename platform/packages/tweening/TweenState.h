#pragma once
// What a tween is inside the package: its timing, its loops and how it renders a point of
// its curve. Handles (Tween) share it with the runner or the sequence that runs it.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/packages/tweening/Tween.h"

class TweenState {
 public:
  virtual ~TweenState() = default;

  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  float timeScale = 1;
  bool paused = false;
  bool killed = false;
  bool completed = false;
  bool begun = false;   // start values taken
  bool nested = false;  // run by a sequence
  double waited = 0;    // of the delay
  double elapsed = 0;   // after the delay, over all loops
  bool hasTarget = false;
  Ref<Object> target;
  const Object* targetKey = nullptr;
  std::function<void()> onComplete;

  void BindTarget(const Object* object);
  bool TargetGone() const { return hasTarget && !target; }
  // The tween's length after its delay; endless loops count as one inside a sequence.
  double Span() const { return loops < 0 ? duration : static_cast<double>(duration) * loops; }
  // Advances by `dt` seconds; true once the tween has ended.
  bool Step(double dt);
  // Ends the tween; with `complete` it first jumps to its end and calls back.
  void Kill(bool complete);
  // Shows the point `bodyTime` seconds after the delay.
  void Goto(double bodyTime);
  void BeginOnce();
  // Called when the end is reached inside a sequence that may loop it again.
  void NotifyComplete();

 protected:
  virtual void Begin() {}
  virtual void Render(float eased) = 0;
  // Drops what the tween holds on to (setters, captured objects) once it has ended.
  virtual void Release() {}

 private:
  void End(bool complete);
};
