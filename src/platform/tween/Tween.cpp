/*
 * Forwards options and control calls to the core that all copies of a handle share, so a change
 * through one copy shows in the others. The setters return the same handle for chaining and leave
 * an empty one alone. Delay and time base must pass Adjustable first; ease, target, id and
 * callbacks can be replaced at any time.
 */
#include "platform/tween/Tween.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

namespace platform::tween {

bool Tween::Adjustable(const char *what) const {
  if (!core_)
    return false;
  if (core_->Settled()) {
    Debug::LogWarning(std::string("Tween: ") + what +
                      " is ignored on a tween that has begun or sits in a sequence");
    return false;
  }
  return true;
}

// Each step reads the ease afresh, so changing it midway moves the value onto the new curve at the
// next step.
Tween &Tween::SetEase(Ease ease) {
  if (core_)
    core_->ease = ease;
  return *this;
}

Tween &Tween::SetDelay(double seconds) {
  if (Adjustable("SetDelay"))
    core_->delay = detail::DurationTicks(seconds);
  return *this;
}

Tween &Tween::SetUpdate(bool independentUpdate) {
  if (!Adjustable("SetUpdate") || core_->realtime == independentUpdate)
    return *this;
  core_->realtime = independentUpdate;
  // The old start was read from the other clock; elapsed time would mix the two clocks if it were
  // kept.
  if (auto *m = TweenManager::Current())
    core_->start = m->Now(independentUpdate);
  return *this;
}

Tween &Tween::SetTarget(const Object *target) {
  if (!core_)
    return *this;
  core_->target = target;
  // A null target clears only this lifetime. The one in writes stays, so the tween still ends with
  // the object it was made for.
  core_->life = target ? target->life() : nullptr;
  return *this;
}

Tween &Tween::SetId(std::string id) {
  if (core_)
    core_->id = std::move(id);
  return *this;
}

Tween &Tween::OnStart(Callback fn) {
  if (core_)
    core_->on_start = std::move(fn);
  return *this;
}

Tween &Tween::OnUpdate(Callback fn) {
  if (core_)
    core_->on_update = std::move(fn);
  return *this;
}

Tween &Tween::OnComplete(Callback fn) {
  if (core_)
    core_->on_complete = std::move(fn);
  return *this;
}

Tween &Tween::OnKill(Callback fn) {
  if (core_)
    core_->on_kill = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (core_)
    core_->Kill(complete);
}

void Tween::Complete() {
  if (core_)
    core_->Complete();
}

// Turns false as soon as the target is destroyed, even before a step has marked the tween as
// killed.
bool Tween::IsActive() const { return core_ && core_->Active() && core_->TargetAlive(); }

bool Tween::IsComplete() const { return core_ && core_->state == detail::TweenCore::State::Completed; }

double Tween::Duration() const { return core_ ? TicksToSeconds(core_->duration) : 0; }

double Tween::Delay() const { return core_ ? TicksToSeconds(core_->delay) : 0; }

} // namespace platform::tween
