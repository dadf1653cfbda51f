#include "platform/core/Scheduler.h"

#include <algorithm>
#include <exception>
#include <tuple>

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

} // namespace

Scheduler::Scheduler(const TimeState &time) : time_(time) {}

Scheduler::~Scheduler() {
  // Frames still alive are destroyed without being resumed.
  auto live = std::move(live_);
  for (auto &[id, weak] : live) {
    if (auto st = weak.lock()) {
      st->scheduler = nullptr;
      st->pending_wait = 0;
      if (!st->running && st->root) {
        st->stopped = true;
        std::exchange(st->root, {}).destroy();
      }
    }
  }
  if (current_ == this)
    current_ = nullptr;
}

void Scheduler::Track(const std::shared_ptr<detail::RoutineState> &state) { live_[state->id] = state; }

void Scheduler::Resume(const std::shared_ptr<detail::RoutineState> &state, std::coroutine_handle<> leaf) {
  if (!state || state->done || state->stopped || !leaf)
    return;
  auto keep = state;
  keep->running = true;
  leaf.resume();
  keep->running = false;
  if (keep->done || keep->stopped)
    Finish(keep);
}

void Scheduler::Stop(const std::shared_ptr<detail::RoutineState> &state) {
  if (!state || state->done || state->stopped)
    return;
  state->stopped = true;
  if (!state->running)
    Finish(state);
}

void Scheduler::Finish(const std::shared_ptr<detail::RoutineState> &state) {
  auto keep = state;
  if (keep->pending_wait) {
    Erase(keep->pending_wait);
    keep->pending_wait = 0;
  }
  live_.erase(keep->id);
  if (keep->host)
    keep->host->routines_.erase(std::remove(keep->host->routines_.begin(), keep->host->routines_.end(), keep),
                                keep->host->routines_.end());
  // Destroying the frame runs local destructors, which may stop this routine again: a no-op now.
  if (keep->root)
    std::exchange(keep->root, {}).destroy();
}

void Scheduler::Enqueue(std::uint64_t id, Entry &e) {
  switch (e.queue) {
  case Queue::Game:
    game_.emplace(e.due, id);
    break;
  case Queue::Real:
    real_.emplace(e.due, id);
    break;
  case Queue::Frame:
    frame_waits_.push_back(id);
    break;
  case Queue::EndOfFrame:
    end_of_frame_.push_back(id);
    break;
  }
}

void Scheduler::Erase(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end())
    return;
  Entry &e = it->second;
  if (e.queue == Queue::Game)
    game_.erase({e.due, id});
  if (e.queue == Queue::Real)
    real_.erase({e.due, id});
  // Frame and end-of-frame lists are compacted lazily.
  if (e.owner) {
    auto o = calls_by_owner_.find(e.owner);
    if (o != calls_by_owner_.end()) {
      auto &v = o->second;
      v.erase(std::remove(v.begin(), v.end(), id), v.end());
      if (v.empty())
        calls_by_owner_.erase(o);
    }
  }
  entries_.erase(it);
}

std::uint64_t Scheduler::RegisterWait(const std::shared_ptr<detail::RoutineState> &state,
                                      std::coroutine_handle<> leaf, Routine::WaitAwaiter::Kind kind,
                                      Ticks delay, std::function<bool()> pred) {
  using Kind = Routine::WaitAwaiter::Kind;
  const std::uint64_t id = ++next_id_;
  Entry e;
  e.frame = time_.frame;
  e.order = state->id;
  e.routine = state;
  e.leaf = leaf;
  switch (kind) {
  case Kind::Game:
    e.queue = Queue::Game;
    e.due = time_.game + std::max<Ticks>(delay, 0);
    e.order_time = e.due;
    break;
  case Kind::Real:
    e.queue = Queue::Real;
    e.due = time_.real + std::max<Ticks>(delay, 0);
    e.order_time = e.due;
    break;
  case Kind::NextFrame:
  case Kind::Until:
    e.queue = Queue::Frame;
    e.order_time = time_.game;
    e.pred = std::move(pred);
    break;
  case Kind::EndOfFrame:
    e.queue = Queue::EndOfFrame;
    break;
  }
  auto [it, ok] = entries_.emplace(id, std::move(e));
  Enqueue(id, it->second);
  return id;
}

std::uint64_t Scheduler::AddCall(const void *owner, std::string name, Ticks delay, Ticks repeat,
                                 std::function<void()> fn) {
  const std::uint64_t id = ++next_id_;
  Entry e;
  e.queue = Queue::Game;
  e.frame = time_.frame;
  e.due = time_.game + std::max<Ticks>(delay, 0);
  e.order_time = e.due;
  e.order = NextOrder();
  e.owner = owner;
  e.name = std::move(name);
  e.repeat = repeat;
  e.call = std::move(fn);
  auto [it, ok] = entries_.emplace(id, std::move(e));
  Enqueue(id, it->second);
  calls_by_owner_[owner].push_back(id);
  return id;
}

void Scheduler::CancelCalls(const void *owner, std::string_view name) {
  auto o = calls_by_owner_.find(owner);
  if (o == calls_by_owner_.end())
    return;
  std::vector<std::uint64_t> ids;
  for (auto id : o->second)
    if (auto it = entries_.find(id); it != entries_.end() && it->second.name == name)
      ids.push_back(id);
  for (auto id : ids)
    Erase(id);
}

void Scheduler::CancelAllCalls(const void *owner) {
  auto o = calls_by_owner_.find(owner);
  if (o == calls_by_owner_.end())
    return;
  auto ids = o->second;
  for (auto id : ids)
    Erase(id);
}

bool Scheduler::HasCalls(const void *owner, std::string_view name) const {
  auto o = calls_by_owner_.find(owner);
  if (o == calls_by_owner_.end())
    return false;
  for (auto id : o->second)
    if (auto it = entries_.find(id); it != entries_.end() && it->second.name == name)
      return true;
  return false;
}

bool Scheduler::HasAnyCalls(const void *owner) const { return calls_by_owner_.count(owner) > 0; }

void Scheduler::RunDue() {
  const std::int64_t frame = time_.frame;
  std::vector<std::tuple<Ticks, std::uint64_t, std::uint64_t>> due;
  for (auto it = game_.begin(); it != game_.end() && it->first <= time_.game; ++it) {
    const Entry &e = entries_.at(it->second);
    if (e.frame < frame)
      due.emplace_back(e.order_time, e.order, it->second);
  }
  for (auto it = real_.begin(); it != real_.end() && it->first <= time_.real; ++it) {
    const Entry &e = entries_.at(it->second);
    if (e.frame < frame)
      due.emplace_back(e.order_time, e.order, it->second);
  }
  for (auto id : frame_waits_) {
    auto it = entries_.find(id);
    if (it != entries_.end() && it->second.frame < frame)
      due.emplace_back(it->second.order_time, it->second.order, id);
  }
  std::sort(due.begin(), due.end());
  for (const auto &[t, order, id] : due)
    RunEntry(id);

  frame_waits_.erase(std::remove_if(frame_waits_.begin(), frame_waits_.end(),
                                    [this](std::uint64_t id) { return entries_.count(id) == 0; }),
                     frame_waits_.end());
}

void Scheduler::RunEntry(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end())
    return; // cancelled by an entry that ran before it
  Entry &e = it->second;

  if (e.call) {
    if (e.repeat < 0) {
      auto fn = std::move(e.call);
      Erase(id);
      try {
        fn();
      } catch (...) {
        ReportFailure("Delayed call failed", std::current_exception());
      }
      return;
    }
    // A repeating call stays known while it runs, so that it can cancel itself.
    game_.erase({e.due, id});
    auto fn = e.call;
    try {
      fn();
    } catch (...) {
      ReportFailure("Delayed call failed", std::current_exception());
    }
    auto again = entries_.find(id);
    if (again == entries_.end())
      return;
    Entry &r = again->second;
    r.due += std::max<Ticks>(r.repeat, 0);
    r.order_time = r.due;
    r.frame = time_.frame;
    game_.emplace(r.due, id);
    return;
  }

  auto state = e.routine.lock();
  if (!state || state->done || state->stopped) {
    Erase(id);
    return;
  }
  if (e.pred) {
    bool ready = false;
    try {
      ready = e.pred();
    } catch (...) {
      ReportFailure("Routine wait condition failed", std::current_exception());
      Stop(state);
      return;
    }
    if (!ready)
      return;
  }
  auto leaf = e.leaf;
  Erase(id);
  if (state->pending_wait == id)
    state->pending_wait = 0;
  Resume(state, leaf);
}

void Scheduler::RunEndOfFrame() {
  // Waits made while this runs belong to the next frame's end.
  auto ids = std::move(end_of_frame_);
  end_of_frame_.clear();
  for (auto id : ids)
    RunEntry(id);
}

} // namespace platform
