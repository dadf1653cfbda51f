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
    // A routine's frame owns its state and is destroyed only once its wait is erased, so the state
    // outlives every entry that names it.
    detail::RoutineState *routine = nullptr;
    std::coroutine_handle<> leaf;
    std::function<bool()> pred;
    const void *owner = nullptr;
    std::string name;
    Ticks repeat = -1;
    std::function<void()> call;
    std::uint32_t generation = 1; // of the slot: an id names one use of it
    bool live = false;
    bool queued = false; // its key sits in a timed queue
  };
  // Where an entry stands in the run order: its time on its own clock, then its start order.
  struct Key {
    Ticks order_time = 0;
    std::uint64_t order = 0;
    std::uint64_t id = 0;
    bool operator<(const Key &o) const {
      return order_time != o.order_time ? order_time < o.order_time
             : order != o.order         ? order < o.order
                                        : id < o.id;
    }
  };
  // Due entries in time order, the earliest on top; an entry erased meanwhile stays until it surfaces.
  struct TimedQueue {
    std::vector<Key> heap;
    std::size_t stale = 0;
  };

  Entry *Find(std::uint64_t id);
  const Entry *Find(std::uint64_t id) const;
  std::uint64_t NewEntry(Entry *&out);
  void Resume(detail::RoutineState *state, std::coroutine_handle<> leaf);
  void Stop(detail::RoutineState *state);
  void Finish(detail::RoutineState *state);
  void Erase(std::uint64_t id);
  void Enqueue(std::uint64_t id, const Entry &e);
  void Push(TimedQueue &queue, const Key &key);
  // Takes the queue's entries due by `now` and made before this frame, in order.
  void TakeDue(TimedQueue &queue, Queue kind, Ticks now, std::vector<Key> &out);
  void MergeNewFrameWaits();
  void RunEntry(std::uint64_t id, Entry *e);

  static inline Scheduler *current_ = nullptr;

  const TimeState &time_;
  std::uint64_t order_ = 0;
  // Entries live in reused slots, so waiting and resuming allocate nothing once warm. An id is the
  // slot's generation and its index + 1, never 0. Slots move as the list grows: an entry is looked
  // up again after anything that may have made one.
  std::vector<Entry> slots_;
  std::vector<std::uint32_t> free_;
  TimedQueue game_;
  TimedQueue real_;
  std::vector<Key> frame_waits_;     // in run order; entries are looked up, dropped ones compacted
  std::vector<Key> new_frame_waits_; // made since the last run, merged in before the next
  std::vector<std::uint64_t> end_of_frame_;
  std::vector<Key> due_game_, due_real_, made_this_frame_; // reused from frame to frame
  std::unordered_map<const void *, std::vector<std::uint64_t>> calls_by_owner_;
  std::unordered_map<std::uint64_t, std::weak_ptr<detail::RoutineState>> live_;
};

} // namespace platform
