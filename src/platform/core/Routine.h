#pragma once
// Timed routines: C++20 coroutines started on a host and resumed by the frame loop.
//
//   platform::Routine Blink() {
//     co_await platform::WaitForSeconds(0.5);
//     ...
//   }
//   handle = component->StartRoutine(Blink());
//
// A routine runs synchronously up to its first wait. It can only wait on the awaitables below
// or on another routine, which then runs as part of it (stopping the outer stops the inner).

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"

namespace platform {

class Scheduler;
class RoutineHost;

struct WaitForSeconds { // game time, scaled by the time scale
  explicit WaitForSeconds(double s) : seconds(s) {}
  double seconds;
};
struct WaitForSecondsRealtime { // real time, unaffected by the time scale
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  double seconds;
};
struct NextFrame {};
struct EndOfFrame {}; // after LateUpdate of this frame, before deferred destroys
struct WaitUntil {    // checked once a frame, from the next frame on
  explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
};
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
};

namespace detail {

// Shared by every frame of one started routine (the outer routine and the ones it awaits).
struct RoutineState {
  std::uint64_t id = 0;
  Scheduler *scheduler = nullptr;
  RoutineHost *host = nullptr;
  std::coroutine_handle<> root;
  std::uint64_t pending_wait = 0; // scheduler entry, 0 when none
  bool running = false;           // resumed and not yet suspended again
  bool done = false;
  bool stopped = false;
};

} // namespace detail

class Routine {
public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct WaitAwaiter {
    enum class Kind { Game, Real, NextFrame, EndOfFrame, Until };
    Kind kind;
    Ticks delay = 0;
    std::function<bool()> pred;
    bool await_ready() noexcept { return false; }
    void await_suspend(Handle h);
    void await_resume() noexcept {}
  };

  struct NestedAwaiter {
    Handle child;
    ~NestedAwaiter();
    bool await_ready() noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    std::shared_ptr<detail::RoutineState> state;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(EndOfFrame);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(WaitWhile w);
    NestedAwaiter await_transform(Routine &&r) noexcept;
    NestedAwaiter await_transform(Routine &r) noexcept { return await_transform(std::move(r)); }
  };

  Routine() = default;
  Routine(Routine &&o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine &operator=(Routine &&o) noexcept;
  Routine(const Routine &) = delete;
  Routine &operator=(const Routine &) = delete;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(h_); }
  Handle Release() { return std::exchange(h_, {}); }

private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// Names one started routine; empty by default. It never keeps the routine alive.
class RoutineHandle {
public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}

  bool IsRunning() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
  }
  explicit operator bool() const { return IsRunning(); }
  bool operator==(const RoutineHandle &o) const {
    return !state_.owner_before(o.state_) && !o.state_.owner_before(state_);
  }
  std::shared_ptr<detail::RoutineState> Lock() const { return state_.lock(); }

private:
  std::weak_ptr<detail::RoutineState> state_;
};

// Something routines run on: it stops them all when it is deactivated or destroyed.
class RoutineHost {
public:
  RoutineHost() = default;
  RoutineHost(const RoutineHost &) = delete;
  RoutineHost &operator=(const RoutineHost &) = delete;
  virtual ~RoutineHost();

  RoutineHandle StartRoutine(Routine routine);
  // Only stops a routine that runs on this host. Idempotent; safe from inside the routine.
  void StopRoutine(const RoutineHandle &handle);
  void StopAllRoutines();
  std::size_t RunningRoutineCount() const;

protected:
  // Whether a routine may start here now (a host on an inactive object refuses).
  virtual bool CanStartRoutines() const { return true; }
  virtual const char *HostName() const { return "routine host"; }

private:
  friend class Scheduler;
  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

} // namespace platform
