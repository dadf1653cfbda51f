#pragma once
// Waiting routines and delayed calls of one engine, resumed once their time has come.
//
// Order within a frame: entries run in order of their due time (each on its own clock; a frame
// wait is due from the moment it was made), ties by start order (the routine's start, or the
// delayed call's request). Nothing made during a frame runs before the next frame, so a wait or
// delayed call of zero seconds runs in the next frame.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/TimeState.h"

namespace platform {

class Scheduler {
public:
  explicit Scheduler(const TimeState &time);
  ~Scheduler();
  Scheduler(const Scheduler &) = delete;
  Scheduler &operator=(const Scheduler &) = delete;

  // The scheduler of the current engine, or null.
  static Scheduler *Current() { return current_; }
  static void SetCurrent(Scheduler *s) { current_ = s; }

  // Routines.
  void Track(const std::shared_ptr<detail::RoutineState> &state);
  void Resume(const std::shared_ptr<detail::RoutineState> &state, std::coroutine_handle<> leaf);
  void Stop(const std::shared_ptr<detail::RoutineState> &state);
  std::uint64_t RegisterWait(const std::shared_ptr<detail::RoutineState> &state, std::coroutine_handle<> leaf,
                             Routine::WaitAwaiter::Kind kind, Ticks delay, std::function<bool()> pred);

  // Delayed calls, in game time; owner and name identify them for cancelling.
  std::uint64_t AddCall(const void *owner, std::string name, Ticks delay, Ticks repeat,
                        std::function<void()> fn);
  void CancelCalls(const void *owner, std::string_view name);
  void CancelAllCalls(const void *owner);
  bool HasCalls(const void *owner, std::string_view name) const;
  bool HasAnyCalls(const void *owner) const;

  void RunDue();        // the frame's routine and delayed-call phase
  void RunEndOfFrame(); // routines waiting for the end of this frame

  std::uint64_t NextOrder() { return ++order_; }

private:
  enum class Queue { Game, Real, Frame, EndOfFrame };
  struct Entry {
    Queue queue = Queue::Game;
    Ticks due = 0;
    Ticks order_time = 0;
    std::uint64_t order = 0;
    std::int64_t frame = 0; // frame in which it was made
    std::weak_ptr<detail::RoutineState> routine;
    std::coroutine_handle<> leaf;
    std::function<bool()> pred;
    const void *owner = nullptr;
    std::string name;
    Ticks repeat = -1;
    std::function<void()> call;
  };

  void Finish(const std::shared_ptr<detail::RoutineState> &state);
  void Erase(std::uint64_t id);
  void Enqueue(std::uint64_t id, Entry &e);
  void RunEntry(std::uint64_t id);

  static inline Scheduler *current_ = nullptr;

  const TimeState &time_;
  std::uint64_t order_ = 0;
  std::uint64_t next_id_ = 0;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::set<std::pair<Ticks, std::uint64_t>> game_;
  std::set<std::pair<Ticks, std::uint64_t>> real_;
  std::vector<std::uint64_t> frame_waits_;
  std::vector<std::uint64_t> end_of_frame_;
  std::unordered_map<const void *, std::vector<std::uint64_t>> calls_by_owner_;
  std::unordered_map<std::uint64_t, std::weak_ptr<detail::RoutineState>> live_;
};

} // namespace platform
