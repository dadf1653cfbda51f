/*
 * Runs the life cycle of coroutine routines: a host starts the outermost frame, waits hand their
 * handle to the scheduler, and nested routines pass control straight from parent to child and
 * back. All frames of one started routine share one RoutineState, whose stopped flag ends the
 * whole chain. A running frame is not destroyed from within; it suspends first, and the scheduler
 * cleans up after the resume returns. The state must be on the promise before the first resume,
 * since waits find the scheduler through it.
 */
#include "platform/core/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace platform {

// A nested frame returns its parent's handle, so the parent continues without another resume call
// on the stack. Only the outermost frame marks the state done. If the chain was stopped, the no-op
// handle returns control to the resumer and the parent does not continue.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto &p = h.promise();
  auto *st = p.state.get();
  if (p.continuation) {
    if (st && st->stopped)
      return std::noop_coroutine();
    return p.continuation;
  }
  if (st)
    st->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception &e) {
    Debug::LogError(std::string("Routine failed: ") + e.what());
  } catch (...) {
    Debug::LogError("Routine failed: unknown error");
  }
  // The final suspend follows and sees this flag, so an error in a nested routine ends its parents
  // too instead of reaching their catch blocks.
  if (state)
    state->stopped = true;
}

void Routine::WaitAwaiter::await_suspend(Handle h) {
  auto &st = h.promise().state;
  // A stopped routine stays suspended here; whoever resumed it destroys it.
  if (!st || st->stopped || !st->scheduler)
    return;
  // The id is kept so that stopping the routine can erase the wait before the frame it points to
  // is destroyed.
  st->pending_wait = st->scheduler->RegisterWait(st, h, kind, delay, std::move(pred));
}

// The awaiter lives in the parent's frame, so destroying the outermost frame also destroys the
// child it is waiting on, and so on inward.
Routine::NestedAwaiter::~NestedAwaiter() {
  if (child)
    child.destroy();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  // The child needs the state before it runs, because its own first wait reads the scheduler from
  // it.
  child.promise().state = parent.promise().state;
  child.promise().continuation = parent;
  return child;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  return WaitAwaiter{WaitAwaiter::Kind::Game, DurationToTicks(w.seconds), {}};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  return WaitAwaiter{WaitAwaiter::Kind::Real, DurationToTicks(w.seconds), {}};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  return WaitAwaiter{WaitAwaiter::Kind::NextFrame, 0, {}};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
  return WaitAwaiter{WaitAwaiter::Kind::EndOfFrame, 0, {}};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  return WaitAwaiter{WaitAwaiter::Kind::Until, 0, std::move(w.pred)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
  auto pred = std::move(w.pred);
  // Inverts the condition so that one kind of wait serves both. An empty function counts as
  // satisfied at the first check.
  return WaitAwaiter{WaitAwaiter::Kind::Until, 0, [pred = std::move(pred)] { return !pred || !pred(); }};
}
Routine::NestedAwaiter Routine::promise_type::await_transform(Routine &&r) noexcept {
  return NestedAwaiter{r.Release()};
}

Routine &Routine::operator=(Routine &&o) noexcept {
  if (this != &o) {
    if (h_)
      h_.destroy();
    h_ = std::exchange(o.h_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (h_)
    h_.destroy();
}

RoutineHost::~RoutineHost() {
  // The list is moved out and each host pointer cleared, so finishing a routine does not edit the
  // list being walked or reach into the dying host.
  auto routines = std::move(routines_);
  for (auto &st : routines) {
    st->host = nullptr;
    if (st->scheduler)
      st->scheduler->Stop(st);
  }
}

RoutineHandle RoutineHost::StartRoutine(Routine routine) {
  if (!routine)
    return {};
  Scheduler *scheduler = Scheduler::Current();
  if (!scheduler) {
    Debug::LogError("A routine cannot start without a running engine");
    return {};
  }
  if (!CanStartRoutines()) {
    Debug::LogError(std::string("Routine not started: ") + HostName() + " is inactive");
    return {};
  }
  auto st = std::make_shared<detail::RoutineState>();
  st->id = scheduler->NextOrder();
  st->scheduler = scheduler;
  st->host = this;
  auto h = routine.Release();
  h.promise().state = st;
  st->root = h;
  // Listing and tracking come before the first resume: a routine without waits finishes inside
  // that call, and its clean-up removes it from both places.
  routines_.push_back(st);
  scheduler->Track(st);
  RoutineHandle handle(st);
  scheduler->Resume(st, h);
  return handle;
}

void RoutineHost::StopRoutine(const RoutineHandle &handle) {
  auto st = handle.Lock();
  if (!st || st->host != this || !st->scheduler)
    return;
  st->scheduler->Stop(st);
}

void RoutineHost::StopAllRoutines() {
  // Works on a copy because stopping a suspended routine removes it from routines_ during the
  // loop.
  auto routines = routines_;
  for (auto &st : routines)
    if (st->scheduler)
      st->scheduler->Stop(st);
}

std::size_t RoutineHost::RunningRoutineCount() const {
  // A routine that stopped itself stays listed until it suspends, hence the check of both flags.
  return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                [](const auto &st) { return !st->done && !st->stopped; }));
}

} // namespace platform
