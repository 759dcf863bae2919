/*
 * Turns a co_await on one of the wait types into a RoutineWait record. The operators fill in the
 * kind and its target from the current engine's clock, and when the coroutine suspends, the
 * awaiter puts that record into the state shared by the whole chain. Nothing here resumes a
 * routine or tests whether a wait is over.
 */
#include "platform/engine/Routine.h"

#include <exception>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

void Routine::promise_type::unhandled_exception() {
  // Rethrowing recovers the exception's type. Both handlers swallow it, so the routine goes on to
  // its final suspend and a parent awaiting it resumes as after a normal end.
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Routine stopped by an exception: ") + e.what());
  } catch (...) {
    Debug::LogError("Routine stopped by an unknown exception");
  }
}

namespace routine_detail {
void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* state = h.promise().state;
  state->wait = wait;
  // In a nested chain this is the innermost routine, so a resume goes straight to it and not
  // through its parents.
  state->leaf = h;
}

static WaitAwaiter Make(RoutineWait::Kind kind, double until = 0) {
  RoutineWait w;
  w.kind = kind;
  w.until = until;
  w.sinceFrame = Engine::Current().clock().frameCount;
  return WaitAwaiter{std::move(w)};
}
}  // namespace routine_detail

using routine_detail::Make;
using Kind = RoutineWait::Kind;

routine_detail::WaitAwaiter WaitForSeconds::operator co_await() const {
  // The target is fixed when the wait begins: at time 12.5 a wait of 2 ends at 14.5, however the
  // time scale changes meanwhile.
  return Make(Kind::Scaled, Engine::Current().clock().time + seconds);
}
routine_detail::WaitAwaiter WaitForSecondsRealtime::operator co_await() const {
  return Make(Kind::Realtime, Engine::Current().clock().unscaledTime + seconds);
}
routine_detail::WaitAwaiter NextFrame::operator co_await() const { return Make(Kind::NextFrame); }
routine_detail::WaitAwaiter EndOfFrame::operator co_await() const { return Make(Kind::EndOfFrame); }
routine_detail::WaitAwaiter WaitForFixedUpdate::operator co_await() const {
  // Here `until` holds a count of fixed steps, the one reached when the wait began, not seconds.
  return Make(Kind::FixedUpdate, static_cast<double>(Engine::Current().clock().fixedStepCount));
}
routine_detail::WaitAwaiter WaitUntil::operator co_await() const {
  auto a = Make(Kind::Until);
  a.wait.predicate = predicate;
  return a;
}
routine_detail::WaitAwaiter WaitForOperation::operator co_await() const {
  auto a = Make(Kind::Operation);
  a.wait.operation = operation;
  return a;
}
