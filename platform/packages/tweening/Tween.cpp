/*
 * Advances running tweens once per frame and builds sequences, which are tweens that drive other
 * tweens. TweenRunner holds the states and calls Step, which uses up the delay and hands the time
 * to Goto; Goto finds the loop and the fraction within it, eases that and calls Render. A
 * SequenceState's Render turns the eased value into a position in seconds and calls Goto on its
 * children. Ending by time or by Kill goes through End, which acts once. Tween and Sequence are
 * handles that share a state with the runner.
 */
#include "platform/packages/tweening/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/packages/tweening/TweenState.h"

namespace {
// Absorbs rounding in summed frame times: ten steps of 0.1 add up to slightly less than 1 in
// double and would otherwise miss an end at 1.
constexpr double kTimeEpsilon = 1e-9;

class SequenceState : public TweenState {
 public:
  // Holds either a tween or a callback. `done` records that the callback or the tween's completion
  // has fired in this pass.
  struct Item {
    double at = 0;
    std::shared_ptr<TweenState> tween;
    std::function<void()> callback;
    bool done = false;
  };
  std::vector<Item> items;
  double lastAppendAt = 0;

  // The eased value is the sequence's position in time, so any other curve would speed up and slow
  // down all the children together.
  SequenceState() { ease = Ease::Linear; }

  // False (and logged) when the sequence has started or the tween cannot join it.
  bool Accepts(const std::shared_ptr<TweenState>& tween) const {
    if (begun || killed) {
      Debug::LogError("Tweening: a sequence cannot change once it has started");
      return false;
    }
    if (tween && (tween->nested || tween->killed || tween->begun)) {
      Debug::LogError("Tweening: only a new tween can join a sequence");
      return false;
    }
    return true;
  }
  void Add(double at, std::shared_ptr<TweenState> tween, std::function<void()> callback) {
    if (tween) {
      tween->nested = true;
      // The tween's delay and Span are read once, here. Changing its delay after it has joined
      // does not lengthen the sequence.
      duration = std::max(duration, static_cast<float>(at + tween->delay + tween->Span()));
    } else {
      duration = std::max(duration, static_cast<float>(at));
    }
    items.push_back({at, std::move(tween), std::move(callback), false});
  }
  double End() const { return duration; }

 protected:
  void Render(float eased) override {
    double position = std::clamp(static_cast<double>(eased) * duration, 0.0, static_cast<double>(duration));
    // A position that jumps back means a new Restart loop, so callbacks and completions may fire
    // again. Under Yoyo the flags stay set and each fires once.
    if (position < lastPosition_ && loopType == LoopType::Restart)
      for (Item& item : items) item.done = false;
    lastPosition_ = position;
    for (size_t i = 0; i < items.size() && !killed; ++i) {
      Item& item = items[i];
      if (item.callback) {
        if (!item.done && position + kTimeEpsilon >= item.at) {
          item.done = true;
          // Called through a copy because the callback may kill this sequence, and Release then
          // clears `items` along with the stored function. The loop condition stops on `killed`
          // for the same reason.
          auto call = item.callback;
          call();
        }
        continue;
      }
      TweenState& t = *item.tween;
      if (t.killed) continue;
      if (t.TargetGone()) {
        t.Kill(false);
        continue;
      }
      double local = position - item.at - t.delay;
      // A child does not begin before its turn, so it reads its start value after earlier children
      // have moved the object. Once begun, it is held at its start when the position runs back
      // before it.
      if (local < 0 && !t.begun) continue;
      t.BeginOnce();
      double span = t.Span();
      t.Goto(std::clamp(local, 0.0, span));
      if (!item.done && local + kTimeEpsilon >= span) {
        item.done = true;
        t.NotifyComplete();
      }
    }
  }
  void Release() override {
    for (Item& item : items)
      if (item.tween) item.tween->Kill(false);
    items.clear();
  }

 private:
  // Below any real position, so the first Render is not taken for a jump back.
  double lastPosition_ = -1;
};

// An unchecked cast: valid only for a state made by the Sequence constructor.
SequenceState& AsSequence(const std::shared_ptr<TweenState>& s) { return static_cast<SequenceState&>(*s); }
TweenRunner& Runner() { return Engine::Current().Subsystem<TweenRunner>(); }

int ForTarget(const Object& target, const std::function<void(TweenState&)>& f) {
  int n = 0;
  Runner().ForEach([&](TweenState& t) {
    // The key is a bare address, which a new object may reuse after the old one is destroyed;
    // TargetGone keeps the old object's tweens from matching.
    if (t.targetKey == &target && !t.TargetGone()) {
      f(t);
      ++n;
    }
  });
  return n;
}
}  // namespace

void TweenState::BindTarget(const Object* object) {
  hasTarget = object != nullptr;
  target = Ref<Object>(const_cast<Object*>(object));
  targetKey = object;
}

void TweenState::BeginOnce() {
  if (begun) return;
  begun = true;
  Begin();
}

bool TweenState::Step(double dt) {
  // True tells the runner to drop the tween. One that has joined a sequence leaves the runner this
  // way, as its parent drives it from then on.
  if (killed || nested) return true;
  if (TargetGone()) {
    Kill(false);
    return true;
  }
  if (paused) return false;
  if (waited < delay) {
    waited += dt;
    if (waited < delay) return false;
    // Time beyond the delay goes into the body: with a delay of 1, 0.9 waited and a frame of 0.3,
    // the tween starts 0.2 in.
    dt = waited - delay;
    waited = delay;
  }
  BeginOnce();
  elapsed += dt;
  Goto(elapsed);
  if (killed) return true;
  if (loops >= 0 && elapsed + kTimeEpsilon >= Span()) {
    End(true);
    return true;
  }
  return false;
}

// With a duration of 2, bodyTime 2.5 is loop 1 at fraction 0.25, or 0.75 when Yoyo turns the odd
// loop round. A zero duration renders the end value.
void TweenState::Goto(double bodyTime) {
  float fraction = 1;
  if (duration > 0) {
    long long loop = 0;
    if (loops >= 0 && bodyTime + kTimeEpsilon >= Span()) {
      // At the very end the division would give the start of a loop that does not exist, so the
      // last loop is held at fraction 1. A Yoyo of two loops therefore ends on its start value.
      loop = loops - 1;
    } else {
      loop = static_cast<long long>(std::floor(bodyTime / duration));
      fraction = static_cast<float>((bodyTime - static_cast<double>(loop) * duration) / duration);
    }
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
  }
  Render(EaseValue(ease, fraction));
}

void TweenState::Kill(bool complete) {
  if (killed) return;
  if (complete && !TargetGone()) {
    BeginOnce();
    elapsed = Span();
    Goto(elapsed);
  }
  // The target is checked again because rendering the end value may have destroyed it.
  End(complete && !TargetGone());
}

// Leaves `killed` unset and the callback in place, unlike End, so a child can complete again in
// the sequence's next loop.
void TweenState::NotifyComplete() {
  completed = true;
  if (onComplete) {
    auto call = onComplete;
    call();
  }
}

void TweenState::End(bool complete) {
  if (killed) return;
  // Set before anything else runs, so a Kill from Release or the callback returns at once. The
  // callback comes last and sees a tween that has already ended.
  killed = true;
  completed = completed || complete;
  auto call = std::move(onComplete);
  onComplete = nullptr;
  Release();
  if (complete && call) call();
}

Tween& Tween::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (state_) state_->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (state_) {
    // Any negative count becomes -1, for ever, and 0 becomes 1.
    state_->loops = loops < 0 ? -1 : std::max(1, loops);
    state_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (state_) state_->unscaled = unscaled;
  return *this;
}
Tween& Tween::SetTimeScale(float scale) {
  if (state_) state_->timeScale = std::max(0.0f, scale);
  return *this;
}
Tween& Tween::SetTarget(const Object* target) {
  if (state_) state_->BindTarget(target);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (state_ && !state_->killed) state_->onComplete = std::move(callback);
  return *this;
}
void Tween::Kill(bool complete) {
  if (state_ && !state_->nested) state_->Kill(complete);
}
void Tween::Pause() {
  if (state_) state_->paused = true;
}
void Tween::Play() {
  if (state_) state_->paused = false;
}
bool Tween::IsActive() const { return state_ && !state_->killed && !state_->TargetGone(); }
bool Tween::IsPlaying() const { return IsActive() && !state_->paused; }
bool Tween::IsComplete() const { return state_ && state_->completed; }
float Tween::Duration() const { return state_ ? state_->duration : 0; }
float Tween::Elapsed() const { return state_ ? static_cast<float>(state_->elapsed) : 0; }

Sequence::Sequence() {
  state_ = std::make_shared<SequenceState>();
  Runner().Add(state_);
}

Sequence& Sequence::Append(Tween tween) {
  SequenceState& s = AsSequence(state_);
  if (!tween.state_ || !s.Accepts(tween.state_)) return *this;
  // Taken before Add extends the duration. After appending A of 1 s and B of 2 s, B starts at 1, a
  // Join also starts at 1, and the next Append starts at 3.
  s.lastAppendAt = s.End();
  s.Add(s.lastAppendAt, tween.state_, nullptr);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  SequenceState& s = AsSequence(state_);
  if (!tween.state_ || !s.Accepts(tween.state_)) return *this;
  s.Add(s.lastAppendAt, tween.state_, nullptr);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  SequenceState& s = AsSequence(state_);
  if (!tween.state_ || !s.Accepts(tween.state_)) return *this;
  // Leaves lastAppendAt alone, so a later Join still follows the last Append, yet an insert that
  // runs past the end moves the next Append back.
  s.Add(std::max(0.0f, atSeconds), tween.state_, nullptr);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  SequenceState& s = AsSequence(state_);
  if (!s.Accepts(nullptr)) return *this;
  // The gap counts as the last appended step: a Join right after it starts together with the gap,
  // not after it.
  s.lastAppendAt = s.End();
  s.duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  SequenceState& s = AsSequence(state_);
  if (!callback || !s.Accepts(nullptr)) return *this;
  s.Add(s.End(), nullptr, std::move(callback));
  return *this;
}

void TweenRunner::Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }

void TweenRunner::FrameUpdate() {
  const Clock& clock = engine_.clock();
  // By index: a callback may start new tweens, which run from the next frame.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    // A copy of the pointer, since a callback that adds a tween may reallocate the vector.
    // Finished entries are nulled and erased after the loop to keep the indices steady.
    std::shared_ptr<TweenState> t = tweens_[i];
    if (t->Step((t->unscaled ? clock.unscaledDeltaTime : clock.deltaTime) * t->timeScale)) tweens_[i] = nullptr;
  }
  std::erase(tweens_, nullptr);
}

void TweenRunner::ForEach(const std::function<void(TweenState&)>& f) {
  // Works on a copy because `f` may run callbacks that add tweens. The flags are tested on each
  // visit, so a tween killed by an earlier call is passed over.
  auto copy = tweens_;
  for (auto& t : copy)
    if (t && !t->killed && !t->nested) f(*t);
}

int Tweening::PauseAll() {
  int n = 0;
  Runner().ForEach([&](TweenState& t) { t.paused = true, ++n; });
  return n;
}
int Tweening::PlayAll() {
  int n = 0;
  Runner().ForEach([&](TweenState& t) { t.paused = false, ++n; });
  return n;
}
int Tweening::KillAll(bool complete) {
  int n = 0;
  Runner().ForEach([&](TweenState& t) { t.Kill(complete), ++n; });
  return n;
}
int Tweening::Kill(const Object& target, bool complete) {
  return ForTarget(target, [complete](TweenState& t) { t.Kill(complete); });
}
int Tweening::Kill(const Transform& target, bool complete) { return Kill(target.gameObject(), complete); }
int Tweening::Pause(const Object& target) {
  return ForTarget(target, [](TweenState& t) { t.paused = true; });
}
int Tweening::Play(const Object& target) {
  return ForTarget(target, [](TweenState& t) { t.paused = false; });
}
int Tweening::TweensOf(const Object& target) {
  return ForTarget(target, [](TweenState&) {});
}
