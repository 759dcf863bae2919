// What the package can tween: plain values, transforms, paths, shakes and UI colours.
#include <algorithm>
#include <cmath>

#include "platform/engine/Random.h"
#include "platform/packages/tweening/Tween.h"
#include "platform/packages/tweening/TweenState.h"
#include "platform/ui/Ui.h"

namespace {
// Left unclamped so that back and elastic curves can overshoot: from 0 to 10, an eased 1.1 gives
// 11.
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Color LerpUnclamped(Color a, Color b, float t) {
  return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
          LerpUnclamped(a.a, b.a, t)};
}

// Eases a value of type T through a getter and a setter. Begin reads the start once, so further
// loops run from that same value and not from wherever the last loop left it.
template <class T>
class ValueState : public TweenState {
 public:
  ValueState(std::function<T()> get, std::function<void(T)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), to_(end) {}

 protected:
  void Begin() override { from_ = get_ ? get_() : T{}; }
  void Render(float eased) override {
    if (set_) set_(LerpUnclamped(from_, to_, eased));
  }
  // Drops the functions and whatever they captured as soon as the tween ends, even if a handle
  // keeps the state alive for longer.
  void Release() override {
    get_ = nullptr;
    set_ = nullptr;
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T from_{};
  T to_;
};

// Turns an object between two orientations with Slerp rather than easing the angles one by one. An
// orientation holds no whole turns, so an end of 450 degrees leaves the object as 90 would.
class RotationState : public TweenState {
 public:
  RotationState(Ref<GameObject> go, Quaternion end, bool local) : go_(go), to_(end), local_(local) {}

 protected:
  void Begin() override {
    // The start is read in the same space, local or world, that Render writes to.
    if (GameObject* g = go_.get()) from_ = local_ ? g->transform().localRotation() : g->transform().rotation();
  }
  void Render(float eased) override {
    GameObject* g = go_.get();
    if (!g) return;
    Quaternion q = Quaternion::Slerp(from_, to_, eased);
    local_ ? g->transform().SetLocalRotation(q) : g->transform().SetRotation(q);
  }

 private:
  Ref<GameObject> go_;
  Quaternion from_, to_;
  bool local_;
};

// Runs along a polyline by distance, so the speed is even whatever the spacing.
class PathState : public TweenState {
 public:
  PathState(Ref<GameObject> go, std::vector<Vector3> waypoints, PathType type)
      : go_(go), waypoints_(std::move(waypoints)), type_(type) {}

 protected:
  void Begin() override {
    GameObject* g = go_.get();
    if (!g) return;
    // The path starts wherever the object stands when the tween begins, so the waypoints need not
    // include that position.
    std::vector<Vector3> corners{g->transform().position()};
    corners.insert(corners.end(), waypoints_.begin(), waypoints_.end());
    points_ = type_ == PathType::CatmullRom ? Curve(corners) : corners;
    // lengths_[i] is the distance along the path from the start to points_[i]; both vectors have
    // the same size. Pieces of 3 and 1 give 0, 3, 4.
    lengths_.assign(1, 0);
    for (size_t i = 1; i < points_.size(); ++i)
      lengths_.push_back(lengths_.back() + Vector3::Distance(points_[i - 1], points_[i]));
  }
  void Render(float eased) override {
    GameObject* g = go_.get();
    if (!g || points_.empty()) return;
    // Clamped because there is no path beyond its ends: a curve that overshoots waits at the first
    // or last point.
    float d = std::clamp(eased, 0.0f, 1.0f) * lengths_.back();
    // Finds the first point farther along than d. With lengths 0, 3, 4 and eased 0.5, d is 2 and i
    // is 1, so the object is 2/3 of the way along the first piece. i is at least 1 because the
    // first length is 0.
    size_t i = std::upper_bound(lengths_.begin(), lengths_.end(), d) - lengths_.begin();
    // At the full distance no point lies farther on, so the object is put exactly on the last one.
    if (i >= points_.size()) {
      g->transform().SetPosition(points_.back());
      return;
    }
    float piece = lengths_[i] - lengths_[i - 1];
    float t = piece > 0 ? (d - lengths_[i - 1]) / piece : 1;
    g->transform().SetPosition(LerpUnclamped(points_[i - 1], points_[i], t));
  }

 private:
  // Samples a Catmull-Rom spline, which passes through every corner. Each piece adds 16 points, so
  // three corners give 33.
  static std::vector<Vector3> Curve(const std::vector<Vector3>& c) {
    constexpr int kSteps = 16;
    std::vector<Vector3> out{c.front()};
    for (size_t i = 0; i + 1 < c.size(); ++i) {
      // The first and last pieces have no outer neighbour, so the end corner is used twice in its
      // place.
      Vector3 p0 = i > 0 ? c[i - 1] : c[i], p1 = c[i], p2 = c[i + 1], p3 = i + 2 < c.size() ? c[i + 2] : c[i + 1];
      // Starts at 1 because the point for t = 0 is already in the list, as the first corner or as
      // the end of the previous piece.
      for (int s = 1; s <= kSteps; ++s) {
        float t = static_cast<float>(s) / kSteps, t2 = t * t, t3 = t2 * t;
        out.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                      0.5f);
      }
    }
    return out;
  }

  Ref<GameObject> go_;
  std::vector<Vector3> waypoints_;
  PathType type_;
  std::vector<Vector3> points_;
  std::vector<float> lengths_;
};

// Works out all the shake's corner scales in Begin, then runs through them in equal shares of the
// eased time. The first and last corners are the scale found at the start, so the object ends as
// it began.
class ShakeScaleState : public TweenState {
 public:
  ShakeScaleState(Ref<GameObject> go, float strength, int vibrato, float randomness, bool fadeOut)
      : go_(go), strength_(strength), vibrato_(vibrato), randomness_(randomness), fadeOut_(fadeOut) {}

 protected:
  void Begin() override {
    GameObject* g = go_.get();
    if (!g) return;
    Vector3 rest = g->transform().localScale();
    // Ten shakes a second over 0.5 s make 5 pieces between 6 corners. The minimum of 2 keeps at
    // least one displaced corner, however short the tween is.
    int shakes = std::max(2, static_cast<int>(std::round(vibrato_ * duration)));
    Vector3 direction = Vector3(1, 1, 1) * strength_;
    points_ = {rest};
    for (int i = 0; i < shakes - 1; ++i) {
      // With 5 shakes the four displaced corners have amplitudes 1, 0.8, 0.6 and 0.4.
      float amplitude = fadeOut_ ? 1 - static_cast<float>(i) / shakes : 1;
      points_.push_back(rest + direction * amplitude);
      // Flips to the other side of the rest scale, then turns by a random angle. Turning keeps the
      // length, so only the fade changes a shake's size; with no randomness the scale stays
      // uniform.
      direction = -direction;
      if (randomness_ > 0) {
        Vector3 axis(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        // An axis this short has no reliable direction to normalize, so a fixed one is used.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::up();
        direction = Quaternion::AngleAxis(Random::Range(-randomness_, randomness_), axis.normalized()) * direction;
      }
    }
    points_.push_back(rest);
  }
  void Render(float eased) override {
    GameObject* g = go_.get();
    // Fewer than two corners means Begin found no object and there is nothing to run through.
    if (!g || points_.size() < 2) return;
    float s = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(points_.size() - 1);
    // With 6 corners and eased 0.5, s is 2.5, halfway between corners 2 and 3. At 1, s is 5 and i
    // is held at 4, which lands on the last corner.
    size_t i = std::min(points_.size() - 2, static_cast<size_t>(s));
    g->transform().SetLocalScale(LerpUnclamped(points_[i], points_[i + 1], s - static_cast<float>(i)));
  }

 private:
  Ref<GameObject> go_;
  float strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  std::vector<Vector3> points_;
};

// Changes nothing as it runs; only its duration and completion callback matter.
class CallState : public TweenState {
 protected:
  void Render(float) override {}
};

// The common way in for the tweens made here: sets the duration, with negatives raised to 0, binds
// the target and hands the state to the runner. The state is stepped only when the runner next
// updates, so setters chained on the returned handle still apply from the first step.
Tween Start(std::shared_ptr<TweenState> state, float duration, const Object* target) {
  state->duration = std::max(0.0f, duration);
  if (target) state->BindTarget(target);
  Engine::Current().Subsystem<TweenRunner>().Add(state);
  return Tween(std::move(state));
}

template <class T>
Tween Value(std::function<T()> get, std::function<void(T)> set, T end, float duration, const Object* target) {
  return Start(std::make_shared<ValueState<T>>(std::move(get), std::move(set), end), duration, target);
}

// A transform's value, read and written through its object so a destroyed one is never touched.
template <class Get, class Set>
Tween TransformValue(Transform& t, Vector3 end, float duration, Get get, Set set) {
  // The lambdas capture this Ref by value and not `t`, as they outlive the call and perhaps the
  // transform.
  Ref<GameObject> go(&t.gameObject());
  return Value<Vector3>(
      [go, get] { return go ? get(go->transform()) : Vector3(); },
      [go, set](Vector3 v) {
        if (go) set(go->transform(), v);
      },
      end, duration, &t.gameObject());
}

// The tween is bound to the component itself, not to its GameObject, so Kill, Pause and Play find
// it by the Image or Text passed in.
template <class C>
Tween ColorOf(C& c, Color end, float duration) {
  Ref<C> ref(&c);
  return Value<Color>([ref] { return ref ? ref->color : Color(); },
                      [ref](Color v) {
                        if (ref) ref->color = v;
                      },
                      end, duration, &c);
}

template <class C>
Tween AlphaOf(C& c, float end, float duration) {
  Ref<C> ref(&c);
  return Value<float>([ref] { return ref ? ref->color.a : 0.0f; },
                      [ref](float a) {
                        // Writes only the alpha and leaves the other channels to other code.
                        // ColorOf writes all four, so running both on one component makes them
                        // compete for the alpha.
                        if (ref) ref->color.a = a;
                      },
                      end, duration, &c);
}
}  // namespace

// No target is bound in these overloads, so the tween does not stop when an object used by the
// functions is destroyed, unless the caller adds SetTarget.
Tween Tweening::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return Value<float>(std::move(get), std::move(set), end, duration, nullptr);
}
Tween Tweening::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
  return Value<Vector2>(std::move(get), std::move(set), end, duration, nullptr);
}
Tween Tweening::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
  return Value<Vector3>(std::move(get), std::move(set), end, duration, nullptr);
}
Tween Tweening::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
  return Value<Color>(std::move(get), std::move(set), end, duration, nullptr);
}

Tween Tweening::Move(Transform& t, Vector3 end, float duration) {
  return TransformValue(
      t, end, duration, [](Transform& x) { return x.position(); }, [](Transform& x, Vector3 v) { x.SetPosition(v); });
}
Tween Tweening::MoveLocal(Transform& t, Vector3 end, float duration) {
  return TransformValue(
      t, end, duration, [](Transform& x) { return x.localPosition(); },
      [](Transform& x, Vector3 v) { x.SetLocalPosition(v); });
}
Tween Tweening::Scale(Transform& t, Vector3 end, float duration) {
  return TransformValue(
      t, end, duration, [](Transform& x) { return x.localScale(); }, [](Transform& x, Vector3 v) { x.SetLocalScale(v); });
}
Tween Tweening::Rotate(Transform& t, Vector3 endEuler, float duration) {
  return Start(std::make_shared<RotationState>(&t.gameObject(), Quaternion::Euler(endEuler), false), duration,
               &t.gameObject());
}
Tween Tweening::RotateLocal(Transform& t, Vector3 endEuler, float duration) {
  return Start(std::make_shared<RotationState>(&t.gameObject(), Quaternion::Euler(endEuler), true), duration,
               &t.gameObject());
}
Tween Tweening::ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  Tween tween = Start(std::make_shared<ShakeScaleState>(&t.gameObject(), strength, std::max(1, vibrato),
                                                        std::clamp(randomness, 0.0f, 180.0f), fadeOut),
                      duration, &t.gameObject());
  // Linear spaces the shakes evenly; the default curve would crowd them into the start.
  return tween.SetEase(Ease::Linear);
}
Tween Tweening::Path(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type) {
  return Start(std::make_shared<PathState>(&t.gameObject(), std::move(waypoints), type), duration, &t.gameObject());
}

Tween Tweening::AnchorPos(RectTransform& rect, Vector2 end, float duration) {
  Ref<RectTransform> ref(&rect);
  return Value<Vector2>([ref] { return ref ? ref->anchoredPosition() : Vector2(); },
                        [ref](Vector2 p) {
                          if (ref) ref->SetAnchoredPosition(p);
                        },
                        end, duration, &rect);
}

Tween Tweening::Fade(CanvasGroup& group, float endAlpha, float duration) {
  Ref<CanvasGroup> ref(&group);
  return Value<float>([ref] { return ref ? ref->alpha() : 0.0f; },
                      [ref](float a) {
                        if (ref) ref->SetAlpha(a);
                      },
                      endAlpha, duration, &group);
}
Tween Tweening::Fade(Image& image, float endAlpha, float duration) { return AlphaOf(image, endAlpha, duration); }
Tween Tweening::Fade(Text& text, float endAlpha, float duration) { return AlphaOf(text, endAlpha, duration); }
Tween Tweening::ColorTo(Image& image, Color end, float duration) { return ColorOf(image, end, duration); }
Tween Tweening::ColorTo(Text& text, Color end, float duration) { return ColorOf(text, end, duration); }

Tween Tweening::DelayedCall(float delay, std::function<void()> callback) {
  // The wait is the tween's duration, not its delay. It therefore shows in Duration and Elapsed,
  // and a SetDelay on the result is added to it.
  Tween t = Start(std::make_shared<CallState>(), delay, nullptr);
  // The callback takes the tween's single OnComplete slot, so setting OnComplete on the result
  // replaces it.
  t.SetEase(Ease::Linear).OnComplete(std::move(callback));
  return t;
}
