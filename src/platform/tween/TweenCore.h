#pragma once
// The state of one tween or sequence as the tween phase moves it forward; the Tween and Sequence
// handles of game code refer to it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"

namespace platform::tween::detail {

// Seconds as game code passes them (often floats such as 0.3f) are kept to the microsecond, so a
// tween of 0.3f ends on the frame at 0.3 s and not one frame later.
Ticks DurationTicks(double seconds);

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
  enum class State { Active, Completed, Killed };
  using Callback = std::function<void()>;

  // A plain tween reads its start value when it starts (after its delay) and writes its value
  // for the eased progress on every step.
  std::function<void()> setup;
  std::function<void(float)> apply;

  Ticks duration = 0;
  Ticks delay = 0;
  Ease ease = kDefaultEase;
  bool realtime = false;
  Ticks start = 0; // on the clock of its time base; roots only
  const void *target = nullptr;
  std::shared_ptr<LifeToken> life;   // the target's; null for a tween without one
  std::shared_ptr<LifeToken> writes; // the object a shortcut writes, whatever the target is set to
  std::string id;
  Callback on_start, on_update, on_complete, on_kill;

  bool is_sequence = false;
  struct Child {
    Ticks at = 0;
    std::shared_ptr<TweenCore> tween; // or a callback
    Callback call;
    bool done = false;
  };
  std::vector<Child> children; // by start time, ties in insertion order
  Ticks last_insert = 0;       // where a Join goes
  TweenCore *parent = nullptr; // the sequence that owns this one

  State state = State::Active;
  bool started = false;
  Ticks position = 0; // time since creation (delay included) last stepped to

  Ticks FullDuration() const { return delay + duration; }
  // Timing and contents are fixed once a tween has stepped, ended or gone into a sequence.
  bool Settled() const { return started || position > 0 || parent || !Active(); }
  bool Active() const { return state == State::Active; }
  // False once its target, or the target of a tween it holds, has been destroyed.
  bool TargetAlive() const { return (!life || life->alive) && (!writes || writes->alive); }

  // Moves forward to `pos` (time since creation); re-entrant calls from its own callbacks are
  // taken up once the current step returns. Returns false when the tween died with its target.
  bool Goto(Ticks pos);
  void Complete();
  void Kill(bool complete);
  // Ends without writing or calling back: the fate of a tween whose target is gone.
  void DieSilently();

  void AddChild(Ticks at, std::shared_ptr<TweenCore> tween, Callback call);

private:
  bool Step(Ticks pos);
  bool StepChildren(Ticks local);
  // Runs a callback unless the tween ended or its target went; returns whether it may go on.
  bool Fire(const Callback &cb);

  bool busy_ = false;
  Ticks pending_ = -1;
};

} // namespace platform::tween::detail
