#pragma once
// The tweening package: values, transforms and UI colours eased over time, with delays,
// loops, sequences and completion callbacks.
//
// A tween starts on the frame it is made (after that frame's Update) and runs on scaled
// time unless told otherwise. A tween bound to an object (every transform and UI tween,
// or one given SetTarget) ends quietly, without its callback, once that object is
// destroyed. Handles stay readable after the tween has ended; calls on an ended tween
// do nothing.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/packages/tweening/Ease.h"

class CanvasGroup;
class Image;
class RectTransform;
class Text;
class TweenState;

enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom };

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  // The default curve is OutQuad (Linear for sequences).
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // `loops` -1 repeats for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetUnscaledTime(bool unscaled = true);
  // Runs the tween `scale` times as fast as its clock (0 holds it where it stands).
  Tween& SetTimeScale(float scale);
  // Ends the tween quietly when `target` is destroyed; also what Kill(target) and friends match.
  Tween& SetTarget(const Object* target);
  Tween& OnComplete(std::function<void()> callback);

  // Ends it where it stands, or at its end value with its callback when `complete`.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();

  bool IsActive() const;    // not yet ended
  bool IsPlaying() const;   // active and not paused
  bool IsComplete() const;  // reached its end (by time or Complete)
  // Seconds of one loop, without the delay.
  float Duration() const;
  // Seconds run after the delay, over all loops.
  float Elapsed() const;

  explicit operator bool() const { return state_ != nullptr; }

 protected:
  friend class Sequence;
  std::shared_ptr<TweenState> state_;
};

// Tweens one after another (Append), alongside the last appended one (Join) or at a time
// of their own (Insert), with gaps and callbacks between them. A tween given to a
// sequence is run by it from then on.
class Sequence : public Tween {
 public:
  Sequence();
  Sequence& Append(Tween tween);
  Sequence& Join(Tween tween);
  Sequence& Insert(float atSeconds, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
};

class Tweening {
 public:
  // A value between a getter and a setter; the start value is read when the tween starts
  // (after its delay).
  static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
  static Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
  static Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
  static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

  static Tween Move(Transform& t, Vector3 end, float duration);
  static Tween MoveLocal(Transform& t, Vector3 end, float duration);
  static Tween Rotate(Transform& t, Vector3 endEuler, float duration);
  static Tween RotateLocal(Transform& t, Vector3 endEuler, float duration);
  static Tween Scale(Transform& t, Vector3 end, float duration);
  static Tween Scale(Transform& t, float end, float duration) { return Scale(t, Vector3(end, end, end), duration); }
  // Shakes the local scale around its start value `vibrato` times a second, each shake
  // turned by up to `randomness` degrees from the last; fading shrinks them to nothing.
  static Tween ShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
  // Through every waypoint from the current position, at an even speed along the way.
  static Tween Path(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear);

  static Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
  static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
  static Tween Fade(Image& image, float endAlpha, float duration);
  static Tween Fade(Text& text, float endAlpha, float duration);
  static Tween ColorTo(Image& image, Color end, float duration);
  static Tween ColorTo(Text& text, Color end, float duration);

  // Calls `callback` after `delay` seconds (scaled unless SetUnscaledTime).
  static Tween DelayedCall(float delay, std::function<void()> callback);
  static Sequence NewSequence() { return Sequence(); }

  // Every running tween, or those bound to one object (a transform's are bound to its
  // object). Each returns how many tweens it touched.
  static int PauseAll();
  static int PlayAll();
  static int KillAll(bool complete = false);
  static int Kill(const Object& target, bool complete = false);
  static int Kill(const Transform& target, bool complete = false);
  static int Complete(const Object& target) { return Kill(target, true); }
  static int Complete(const Transform& target) { return Kill(target, true); }
  static int Pause(const Object& target);
  static int Play(const Object& target);
  static int TweensOf(const Object& target);
};

// Runs the engine's tweens once per frame.
class TweenRunner : public EngineSubsystem {
 public:
  explicit TweenRunner(Engine& engine) : engine_(engine) {}
  void Add(std::shared_ptr<TweenState> tween);
  void FrameUpdate() override;
  // Calls `f` on every tween still running (not those inside sequences).
  void ForEach(const std::function<void(TweenState&)>& f);

 private:
  Engine& engine_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
};
