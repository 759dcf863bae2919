#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the engine.
//
//   Routine Load_Next_Scene() {
//     co_await WaitForSeconds{1};
//     ...
//   }
//   StartCoroutine(Load_Next_Scene());
//
// Write routines as member functions of their component, never as capturing lambdas:
// the engine destroys a routine with its owner, so `this` stays valid inside it.
#include <coroutine>
#include <functional>
#include <memory>

class AsyncOperation;

// What the innermost routine of a chain is waiting for.
struct RoutineWait {
  enum class Kind { None, Scaled, Realtime, NextFrame, EndOfFrame, FixedUpdate, Until, Operation };
  Kind kind = Kind::None;
  double until = 0;          // Scaled / Realtime: the clock value to reach
  long long sinceFrame = 0;  // frame in which the wait began: nothing resumes in that frame
  std::function<bool()> predicate;
  std::shared_ptr<AsyncOperation> operation;
};

// Shared by a started routine and every nested routine it awaits.
struct RoutineState {
  RoutineWait wait;
  std::coroutine_handle<> leaf;  // the handle to resume next
  bool done = false;
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;  // the awaiting parent, for nested routines

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) {
          p.state->leaf = p.continuation;
          return p.continuation;
        }
        p.state->done = true;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = o.handle_;
      o.handle_ = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

  // Awaiting another routine runs it to its first wait at once and resumes the caller
  // when it ends.
  bool await_ready() const noexcept { return !handle_; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    auto& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    child.state->leaf = handle_;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = nullptr;
  }
  Handle handle_;
};

namespace routine_detail {
// Records the wait on the chain's shared state; the engine resumes the leaf when it is met.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

// Scaled time: follows the time scale (at 0 it never ends).
struct WaitForSeconds {
  float seconds;
  routine_detail::WaitAwaiter operator co_await() const;
};
// Unscaled time; a wait of 0 resumes on the next frame.
struct WaitForSecondsRealtime {
  float seconds;
  routine_detail::WaitAwaiter operator co_await() const;
};
struct NextFrame {
  routine_detail::WaitAwaiter operator co_await() const;
};
struct EndOfFrame {
  routine_detail::WaitAwaiter operator co_await() const;
};
struct WaitForFixedUpdate {
  routine_detail::WaitAwaiter operator co_await() const;
};
struct WaitUntil {
  std::function<bool()> predicate;
  routine_detail::WaitAwaiter operator co_await() const;
};
// Waits until a background operation (a scene or asset load) is done.
struct WaitForOperation {
  std::shared_ptr<AsyncOperation> operation;
  routine_detail::WaitAwaiter operator co_await() const;
};

// Returned by StartCoroutine; stops that one routine.
struct CoroutineHandle {
  long long id = 0;
  explicit operator bool() const { return id != 0; }
};
