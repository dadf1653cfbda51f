/*
 * Moves one tween or sequence along its timeline and ends it. Goto guards against re-entry and
 * repeats Step while callbacks have asked for a later position; Step waits out the delay, starts
 * the tween, writes the value or runs the children, then fires the callbacks. A sequence drives
 * its children through their own Goto, so delays and nesting work alike at each level. Callbacks
 * can end the tween, so the state is tested again after them.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace platform::tween::detail {

Ticks DurationTicks(double seconds) {
  // The negated test sends NaN to 0 along with zero and negative lengths.
  if (!(seconds > 0))
    return 0;
  return DurationToTicks(seconds);
}

bool TweenCore::Goto(Ticks pos) {
  if (!Active())
    return true;
  if (busy_) {
    // Of several requests made during one step, the furthest wins.
    pending_ = std::max(pending_, pos);
    return true;
  }
  auto self = shared_from_this(); // a callback may drop the last handle
  busy_ = true;
  pending_ = -1;
  bool ok = Step(pos);
  while (ok && Active() && pending_ > position) {
    const Ticks next = pending_;
    pending_ = -1;
    ok = Step(next);
  }
  busy_ = false;
  return ok;
}

bool TweenCore::Fire(const Callback &cb) {
  // Only Killed stops a callback: on_complete and on_kill run when the state is already Completed.
  if (state == State::Killed)
    return false;
  if (!TargetAlive()) {
    DieSilently();
    return false;
  }
  if (cb) {
    const Callback call = cb; // the callback may replace itself
    call();
  }
  return state != State::Killed && TargetAlive();
}

bool TweenCore::Step(Ticks pos) {
  if (!TargetAlive()) {
    DieSilently();
    return false;
  }
  position = std::max(position, pos);
  if (position < delay)
    return true;
  if (!started) {
    started = true;
    if (setup)
      setup();
    // A callback that kills the tween still yields true here; false is kept for a lost target,
    // which makes a parent sequence end too.
    if (!Fire(on_start))
      return TargetAlive();
  }
  // Time past the end is cut off. With delay 0.2 s, duration 0.3 s and position 0.6 s, local is
  // 0.3 s and progress is 1.
  const Ticks local = std::min(position - delay, duration);
  if (is_sequence) {
    if (!StepChildren(local)) {
      DieSilently();
      return false;
    }
    if (!Active())
      return true;
  } else if (apply) {
    const float t = duration > 0 ? static_cast<float>(static_cast<double>(local) / duration) : 1.0f;
    apply(Evaluate(ease, t));
  }
  if (!Fire(on_update))
    return TargetAlive();
  if (!Active() || local < duration)
    return true;
  // Set before the callbacks, so a Kill or Complete called from them finds the tween inactive and
  // does nothing.
  state = State::Completed;
  if (Fire(on_complete))
    Fire(on_kill);
  return true;
}

bool TweenCore::StepChildren(Ticks local) {
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i].done)
      continue;
    // Children are sorted by start time, so none after this one is due either.
    if (local < children[i].at)
      break;
    if (auto child = children[i].tween) {
      if (!child->Goto(local - children[i].at))
        return false;
      children[i].done = !child->Active();
    } else {
      children[i].done = true;
      auto call = children[i].call;
      if (call)
        call();
    }
    if (!Active())
      return true;
  }
  return true;
}

void TweenCore::Complete() {
  if (Active())
    Goto(FullDuration());
}

void TweenCore::Kill(bool complete) {
  if (!Active())
    return;
  if (complete) {
    // From inside its own step the jump to the end is taken up when the step returns, and ends it.
    if (busy_) {
      pending_ = FullDuration();
      return;
    }
    Complete();
    // Step has already run on_kill on completion; going on would run it twice.
    if (!Active())
      return;
  }
  state = State::Killed;
  // Children end without their own callbacks; only the on_kill of this tween runs.
  for (auto &c : children)
    if (c.tween)
      c.tween->DieSilently();
  if (TargetAlive() && on_kill) {
    auto cb = on_kill;
    cb();
  }
}

void TweenCore::DieSilently() {
  state = State::Killed;
  for (auto &c : children)
    if (c.tween)
      c.tween->DieSilently();
}

void TweenCore::AddChild(Ticks at, std::shared_ptr<TweenCore> tween, Callback call) {
  // Read before the tween is moved away below. A child at 1 s with delay 0.2 s and duration 0.5 s
  // ends at 1.7 s.
  const Ticks end = at + (tween ? tween->FullDuration() : 0);
  // upper_bound lands behind entries of equal time, which keeps ties in insertion order.
  auto pos = std::upper_bound(children.begin(), children.end(), at,
                              [](Ticks a, const Child &c) { return a < c.at; });
  if (tween)
    tween->parent = this;
  children.insert(pos, Child{at, std::move(tween), std::move(call), false});
  duration = std::max(duration, end);
  last_insert = at;
}

} // namespace platform::tween::detail
