/*
 * Decides when suspended routines and delayed calls run again. Each one is an entry in a reusable
 * slot, and the queues hold just its id, with a sort key where order matters, so an erased entry
 * may leave a stale id behind that Find rejects. RunDue merges what is due by game time, real time
 * and frame into one order, and RunEndOfFrame serves its own list. RunEntry releases a routine's
 * entry before resuming it, and Finish destroys the frame once the routine has ended and is no
 * longer running.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"

namespace platform {

namespace {

void ReportFailure(const char *what, const std::exception_ptr &ex) {
  try {
    std::rethrow_exception(ex);
  } catch (const std::exception &e) {
    Debug::LogError(std::string(what) + ": " + e.what());
  } catch (...) {
    Debug::LogError(std::string(what) + ": unknown error");
  }
}

// The heaps keep the earliest key on top.
template <class K> bool Later(const K &a, const K &b) { return b < a; }

// Past this many erased keys, and more than half the queue, a timed queue is swept.
constexpr std::size_t kSweepAfter = 64;

} // namespace

Scheduler::Scheduler(const TimeState &time) : time_(time) {}

Scheduler::~Scheduler() {
  // Frames still alive are destroyed without being resumed.
  auto live = std::move(live_);
  // Destroying a frame runs local destructors that may stop other routines and so edit live_;
  // walking the moved-out container keeps this loop unaffected.
  for (auto &[id, weak] : live) {
    if (auto st = weak.lock()) {
      // With no scheduler set, later stop requests from a host skip this state instead of calling
      // into a destroyed object.
      st->scheduler = nullptr;
      st->pending_wait = 0;
      // A frame that is executing right now cannot be destroyed, so it is left alone.
      if (!st->running && st->root) {
        st->stopped = true;
        std::exchange(st->root, {}).destroy();
      }
    }
  }
  if (current_ == this)
    current_ = nullptr;
}

Scheduler::Entry *Scheduler::Find(std::uint64_t id) {
  return const_cast<Entry *>(static_cast<const Scheduler *>(this)->Find(id));
}

// The low half of an id is the slot number plus one, the high half the slot's generation. Zero
// therefore names no entry, and an id from before a slot was reused fails the generation test.
const Scheduler::Entry *Scheduler::Find(std::uint64_t id) const {
  const std::uint64_t slot = id & 0xFFFFFFFFu;
  if (slot == 0 || slot > slots_.size())
    return nullptr;
  const Entry &e = slots_[slot - 1];
  return e.live && e.generation == (id >> 32) ? &e : nullptr;
}

std::uint64_t Scheduler::NewEntry(Entry *&out) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Entry &e = slots_[slot];
  e.live = true;
  out = &e;
  // Slot index 4 at generation 2 gives 2 in the high half and 5 in the low half; Find subtracts
  // the one again.
  return static_cast<std::uint64_t>(e.generation) << 32 | (static_cast<std::uint64_t>(slot) + 1);
}

void Scheduler::Track(const std::shared_ptr<detail::RoutineState> &state) { live_[state->id] = state; }

void Scheduler::Resume(const std::shared_ptr<detail::RoutineState> &state, std::coroutine_handle<> leaf) {
  Resume(state.get(), leaf);
}

void Scheduler::Resume(detail::RoutineState *state, std::coroutine_handle<> leaf) {
  // The frame being resumed holds the state, and no frame is destroyed while it runs.
  if (!state || state->done || state->stopped || !leaf)
    return;
  // While this flag is set, Stop only marks the routine. The frame is destroyed below, after
  // control has come back from it.
  state->running = true;
  leaf.resume();
  state->running = false;
  if (state->done || state->stopped)
    Finish(state);
}

void Scheduler::Stop(const std::shared_ptr<detail::RoutineState> &state) { Stop(state.get()); }

void Scheduler::Stop(detail::RoutineState *state) {
  if (!state || state->done || state->stopped)
    return;
  // Set before Finish, so a second stop arriving from a destructor returns at the check above.
  state->stopped = true;
  if (!state->running)
    Finish(state);
}

void Scheduler::Finish(detail::RoutineState *state) {
  // The wait must go first, or its entry would keep a handle to a destroyed frame.
  if (state->pending_wait) {
    Erase(state->pending_wait);
    state->pending_wait = 0;
  }
  live_.erase(state->id);
  // The frame may hold the last reference to the state: nothing touches the state after it goes.
  const std::coroutine_handle<> root = std::exchange(state->root, {});
  if (state->host)
    std::erase_if(state->host->routines_, [state](const auto &r) { return r.get() == state; });
  // Destroying the frame runs local destructors, which may stop this routine again: a no-op now.
  if (root)
    root.destroy();
}

void Scheduler::Push(TimedQueue &queue, const Key &key) {
  queue.heap.push_back(key);
  std::push_heap(queue.heap.begin(), queue.heap.end(), Later<Key>);
}

void Scheduler::Enqueue(std::uint64_t id, const Entry &e) {
  switch (e.queue) {
  case Queue::Game:
  case Queue::Real:
    // Records that a heap holds a key for this entry, which tells Erase to count that key as
    // stale.
    slots_[(id & 0xFFFFFFFFu) - 1].queued = true;
    Push(e.queue == Queue::Game ? game_ : real_, Key{e.due, e.order, id});
    break;
  case Queue::Frame:
    // Goes to a separate list, so that waits made while RunDue walks frame_waits_ do not change
    // it.
    new_frame_waits_.push_back(Key{e.order_time, e.order, id});
    break;
  case Queue::EndOfFrame:
    end_of_frame_.push_back(id);
    break;
  }
}

void Scheduler::Erase(std::uint64_t id) {
  Entry *e = Find(id);
  if (!e)
    return;
  if (e->queued) {
    TimedQueue &queue = e->queue == Queue::Game ? game_ : real_;
    // Erased keys are dropped when they come up, or all at once when they are many.
    if (++queue.stale > kSweepAfter && queue.stale * 2 > queue.heap.size()) {
      // Marked dead before the sweep so that this entry's own key is dropped as well. The 65th
      // stale key triggers a sweep in a heap of 100, since 130 > 100, but not in a heap of 200.
      e->live = false;
      std::erase_if(queue.heap, [this](const Key &k) { return !Find(k.id); });
      std::make_heap(queue.heap.begin(), queue.heap.end(), Later<Key>);
      queue.stale = 0;
    }
  }
  if (e->owner) {
    auto o = calls_by_owner_.find(e->owner);
    if (o != calls_by_owner_.end()) {
      auto &v = o->second;
      v.erase(std::remove(v.begin(), v.end(), id), v.end());
      // Dropping the emptied list lets HasAnyCalls answer from the presence of the owner alone.
      if (v.empty())
        calls_by_owner_.erase(o);
    }
  }
  // Frame and end-of-frame lists are compacted lazily.
  e->live = false;
  e->queued = false;
  // Ids still lying in a queue or held by a caller stop matching from here on, even after the slot
  // is used again.
  ++e->generation;
  e->routine = nullptr;
  e->leaf = {};
  e->pred = nullptr;
  e->owner = nullptr;
  e->name.clear();
  e->repeat = -1;
  e->call = nullptr;
  free_.push_back(static_cast<std::uint32_t>((id & 0xFFFFFFFFu) - 1));
}

std::uint64_t Scheduler::RegisterWait(const std::shared_ptr<detail::RoutineState> &state,
                                      std::coroutine_handle<> leaf, Routine::WaitAwaiter::Kind kind,
                                      Ticks delay, std::function<bool()> pred) {
  using Kind = Routine::WaitAwaiter::Kind;
  Entry *e = nullptr;
  const std::uint64_t id = NewEntry(e);
  // RunDue skips entries made in the current frame, so even a zero delay waits for the next one.
  e->frame = time_.frame;
  // Using the routine's id gives it the same order number for all its waits.
  e->order = state->id;
  e->routine = state.get();
  e->leaf = leaf;
  switch (kind) {
  case Kind::Game:
    e->queue = Queue::Game;
    // A negative delay counts as zero.
    e->due = time_.game + std::max<Ticks>(delay, 0);
    e->order_time = e->due;
    break;
  case Kind::Real:
    e->queue = Queue::Real;
    e->due = time_.real + std::max<Ticks>(delay, 0);
    e->order_time = e->due;
    break;
  case Kind::NextFrame:
  case Kind::Until:
    e->queue = Queue::Frame;
    e->due = 0;
    // A frame wait has no due time; the current game time gives it a place among the timed entries
    // when they are merged.
    e->order_time = time_.game;
    e->pred = std::move(pred);
    break;
  case Kind::EndOfFrame:
    e->queue = Queue::EndOfFrame;
    e->due = 0;
    e->order_time = 0;
    break;
  }
  Enqueue(id, *e);
  return id;
}

// Queues a function in game time for an owner, who can later cancel it by name. A negative
// `repeat` means a single run, and zero means once a frame.
std::uint64_t Scheduler::AddCall(const void *owner, std::string name, Ticks delay, Ticks repeat,
                                 std::function<void()> fn) {
  Entry *e = nullptr;
  const std::uint64_t id = NewEntry(e);
  e->queue = Queue::Game;
  e->frame = time_.frame;
  e->due = time_.game + std::max<Ticks>(delay, 0);
  e->order_time = e->due;
  // Calls draw from the same NextOrder that numbers started routines, so the two can be ordered
  // against each other.
  e->order = NextOrder();
  e->owner = owner;
  e->name = std::move(name);
  e->repeat = repeat;
  e->call = std::move(fn);
  Enqueue(id, *e);
  calls_by_owner_[owner].push_back(id);
  return id;
}

void Scheduler::CancelCalls(const void *owner, std::string_view name) {
  auto o = calls_by_owner_.find(owner);
  if (o == calls_by_owner_.end())
    return;
  // Matching ids are collected first, because Erase edits the owner's list and may remove it from
  // the map.
  std::vector<std::uint64_t> ids;
  for (auto id : o->second)
    if (const Entry *e = Find(id); e && e->name == name)
      ids.push_back(id);
  for (auto id : ids)
    Erase(id);
}

void Scheduler::CancelAllCalls(const void *owner) {
  auto o = calls_by_owner_.find(owner);
  if (o == calls_by_owner_.end())
    return;
  // Copied for the same reason: the list shrinks with each erase.
  auto ids = o->second;
  for (auto id : ids)
    Erase(id);
}

bool Scheduler::HasCalls(const void *owner, std::string_view name) const {
  auto o = calls_by_owner_.find(owner);
  if (o == calls_by_owner_.end())
    return false;
  for (auto id : o->second)
    if (const Entry *e = Find(id); e && e->name == name)
      return true;
  return false;
}

bool Scheduler::HasAnyCalls(const void *owner) const { return calls_by_owner_.count(owner) > 0; }

// Moves due keys into `out` in heap order before anything runs, so entries made by the running
// code cannot join this pass.
void Scheduler::TakeDue(TimedQueue &queue, Queue kind, Ticks now, std::vector<Key> &out) {
  out.clear();
  made_this_frame_.clear();
  while (!queue.heap.empty() && queue.heap.front().order_time <= now) {
    std::pop_heap(queue.heap.begin(), queue.heap.end(), Later<Key>);
    const Key key = queue.heap.back();
    queue.heap.pop_back();
    Entry *e = Find(key.id);
    // A key counts only while its entry exists, is marked queued and still has the same due time.
    if (!e || !e->queued || e->queue != kind || e->due != key.order_time) {
      queue.stale -= queue.stale > 0 ? 1 : 0; // the key of an erased entry
      continue;
    }
    if (e->frame < time_.frame) {
      e->queued = false;
      out.push_back(key);
    } else {
      made_this_frame_.push_back(key); // due from the next frame on
    }
  }
  // Put back after the loop; pushed back inside it, a due key would return to the top and the loop
  // would not end.
  for (const Key &key : made_this_frame_)
    Push(queue, key);
}

void Scheduler::MergeNewFrameWaits() {
  if (new_frame_waits_.empty())
    return;
  if (!std::is_sorted(new_frame_waits_.begin(), new_frame_waits_.end()))
    std::sort(new_frame_waits_.begin(), new_frame_waits_.end());
  // Kept as an index, since the insert below can invalidate iterators.
  const auto middle = static_cast<std::ptrdiff_t>(frame_waits_.size());
  // If the first new key does not sort before the last old one, appending alone keeps the list
  // sorted and the merge is skipped.
  const bool in_order = frame_waits_.empty() || !(new_frame_waits_.front() < frame_waits_.back());
  frame_waits_.insert(frame_waits_.end(), new_frame_waits_.begin(), new_frame_waits_.end());
  new_frame_waits_.clear();
  if (!in_order)
    std::inplace_merge(frame_waits_.begin(), frame_waits_.begin() + middle, frame_waits_.end());
}

void Scheduler::RunDue() {
  const std::int64_t frame = time_.frame;
  MergeNewFrameWaits();
  TakeDue(game_, Queue::Game, time_.game, due_game_);
  TakeDue(real_, Queue::Real, time_.real, due_real_);

  // The three queues are each in run order: run them merged. Frame waits made from here on go to the
  // new list, so the one walked here stays as it is.
  std::size_t g = 0, r = 0, f = 0;
  const std::size_t frames = frame_waits_.size();
  for (;;) {
    // The next frame wait made before this frame and not stopped since.
    Entry *waiting = nullptr;
    for (; f < frames; ++f) {
      waiting = Find(frame_waits_[f].id);
      if (waiting && waiting->frame < frame)
        break;
      waiting = nullptr;
    }
    const Key *next = waiting ? &frame_waits_[f] : nullptr;
    // Names the source of the chosen key: 0 for game time, 1 for real time, 2 for a frame wait.
    // With order times 8 (game), 9 (real) and 10 (frame), they run in just that sequence, one per
    // pass of the loop.
    int from = 2;
    if (g < due_game_.size() && (!next || due_game_[g] < *next))
      next = &due_game_[g], from = 0;
    if (r < due_real_.size() && (!next || due_real_[r] < *next))
      next = &due_real_[r], from = 1;
    if (!next)
      break;
    const std::uint64_t id = next->id;
    if (from == 2) {
      ++f;
      RunEntry(id, waiting);
    } else {
      ++(from == 0 ? g : r);
      // Looked up at the last moment, because an entry that ran earlier in this pass may have
      // cancelled this one.
      RunEntry(id, Find(id));
    }
  }

  // Conditions that were not yet true still have their entries, so their keys stay and are checked
  // again in the next frame.
  std::erase_if(frame_waits_, [this](const Key &k) { return !Find(k.id); });
}

void Scheduler::RunEntry(std::uint64_t id, Entry *e) {
  if (!e)
    return; // cancelled by an entry that ran before it

  if (e->call) {
    if (e->repeat < 0) {
      // Moved out and erased before it runs: Erase clears the stored function, and the call may
      // then queue itself again under the same name.
      auto fn = std::move(e->call);
      Erase(id);
      try {
        fn();
      } catch (...) {
        ReportFailure("Delayed call failed", std::current_exception());
      }
      return;
    }
    // A repeating call stays known while it runs, so that it can cancel itself.
    auto fn = e->call;
    // Running a copy keeps the function's captures alive if it cancels its own entry.
    try {
      fn();
    } catch (...) {
      ReportFailure("Delayed call failed", std::current_exception());
    }
    Entry *again = Find(id);
    if (!again)
      return;
    // The next time counts from the last due time, not from now: due at 100 and run at 107 with a
    // period of 50, it is next due at 150. When it is several periods late, it catches up one run
    // per frame.
    again->due += std::max<Ticks>(again->repeat, 0);
    again->order_time = again->due;
    again->frame = time_.frame;
    Enqueue(id, *again);
    return;
  }

  detail::RoutineState *state = e->routine;
  if (!state || state->done || state->stopped) {
    Erase(id);
    return;
  }
  if (e->pred) {
    bool ready = false;
    try {
      ready = e->pred();
    } catch (...) {
      ReportFailure("Routine wait condition failed", std::current_exception());
      // Stopping a suspended routine also erases this entry and destroys its frame, so neither may
      // be used afterwards.
      Stop(state);
      return;
    }
    if (!ready)
      return;
    // The condition may itself have stopped the routine, in which case the entry is gone.
    if (!(e = Find(id)))
      return;
  }
  // Copied because Erase clears it. The entry is released before the resume, so a new wait made by
  // the routine gets its own id and this old one cannot be confused with it.
  auto leaf = e->leaf;
  Erase(id);
  if (state->pending_wait == id)
    state->pending_wait = 0;
  Resume(state, leaf);
}

// Makes no check of the frame number, so a wait made earlier in this same frame is served now.
void Scheduler::RunEndOfFrame() {
  // Waits made while this runs belong to the next frame's end.
  auto ids = std::move(end_of_frame_);
  end_of_frame_.clear();
  for (auto id : ids)
    RunEntry(id, Find(id));
}

} // namespace platform
