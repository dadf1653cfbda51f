#pragma once
// A handle to a running tween: options and callbacks are set through it right after it is made,
// before its first step in the next tween phase.
//
//   platform::tween::DOScale(rect, {1.1f, 1.1f, 1}, 0.3f).SetEase(Ease::OutBack).OnComplete([] {...});
//
// Options: ease (OutQuad unless set), delay, real time instead of game time, target and id for
// Kill/Complete. Callbacks: OnStart (first step after the delay, once the start value is read),
// OnUpdate (every step), OnComplete (at the end), OnKill (whenever it ends, completed or killed).
// A tween whose target is destroyed ends silently: no further writes and no callbacks at all.
// An empty handle (no engine runs) accepts every call and does nothing.

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

namespace platform::tween {

class Tween {
public:
  using Callback = std::function<void()>;

  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  Tween &SetEase(Ease ease);
  Tween &SetDelay(double seconds);
  // True: runs on real time, untouched by the time scale (and by a stalled frame's cap).
  Tween &SetUpdate(bool independentUpdate);
  // Ties the tween to an object: it dies with it and Kill/Complete/IsTweening find it by it.
  Tween &SetTarget(const Object *target);
  Tween &SetId(std::string id);
  Tween &OnStart(Callback fn);
  Tween &OnUpdate(Callback fn);
  Tween &OnComplete(Callback fn);
  Tween &OnKill(Callback fn);

  // Kill with complete first jumps to the end (end values and OnComplete), as Complete does.
  void Kill(bool complete = false);
  void Complete();

  bool IsActive() const;   // not yet completed or killed
  bool IsComplete() const; // reached its end
  double Duration() const; // without the delay
  double Delay() const;
  explicit operator bool() const { return core_ != nullptr; }

  const std::shared_ptr<detail::TweenCore> &core() const { return core_; }

protected:
  // Timing may only change before the tween first steps and while it is not inside a sequence.
  bool Adjustable(const char *what) const;

  std::shared_ptr<detail::TweenCore> core_;
};

} // namespace platform::tween
