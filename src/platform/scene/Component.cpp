/*
 * Turns the enabled flag into lifecycle callbacks, and named delayed calls into scheduler entries.
 * A change of the flag goes to the scene, whose Sync decides whether OnEnable or OnDisable is due.
 * Delayed calls are filed with the current Scheduler under this component as owner, so they can be
 * cancelled or queried by owner, or by owner and name. With no current scheduler, requests are
 * dropped and queries answer false.
 */
#include "platform/scene/Component.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/Scene.h"

namespace platform {

Component::~Component() {
  if (auto *s = Scheduler::Current())
    s->CancelAllCalls(this);
}

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled)
    return;
  enabled_ = enabled;
  // Before the component is attached there is no scene to tell; the flag is only kept, and the
  // Sync that follows attachment reads it.
  if (game_object_) {
    game_object_->scene().NoteChange();
    game_object_->scene().Sync(this);
  }
}

// Being disabled does not matter here, only the object's activity. During teardown destroyed() is
// still false, so being_destroyed_ is what refuses routines in OnDisable and OnDestroy.
bool Component::CanStartRoutines() const {
  return game_object_ && game_object_->activeInHierarchy() && !being_destroyed_ && !destroyed();
}

void Component::Invoke(std::string name, double delay, std::function<void()> fn) {
  if (destroyed() || being_destroyed_)
    return;
  // The -1 fills the place where InvokeRepeating passes a rate clamped to 0 or more, so a single
  // call cannot be taken for a repeating one.
  if (auto *s = Scheduler::Current())
    s->AddCall(this, std::move(name), DurationToTicks(delay), -1, std::move(fn));
}

void Component::Invoke(const std::string &name, double delay) {
  auto it = invokables_.find(name);
  if (it == invokables_.end()) {
    Debug::LogError("Invoke: no method named \"" + name + "\"");
    return;
  }
  Invoke(name, delay, it->second);
}

void Component::InvokeRepeating(std::string name, double delay, double rate, std::function<void()> fn) {
  if (destroyed() || being_destroyed_)
    return;
  // A rate of zero would repeat without end within a frame; it runs once a frame instead.
  if (auto *s = Scheduler::Current())
    s->AddCall(this, std::move(name), DurationToTicks(delay), std::max<Ticks>(DurationToTicks(rate), 0),
               std::move(fn));
}

void Component::InvokeRepeating(const std::string &name, double delay, double rate) {
  auto it = invokables_.find(name);
  if (it == invokables_.end()) {
    Debug::LogError("InvokeRepeating: no method named \"" + name + "\"");
    return;
  }
  InvokeRepeating(name, delay, rate, it->second);
}

void Component::CancelInvoke() {
  if (auto *s = Scheduler::Current())
    s->CancelAllCalls(this);
}

void Component::CancelInvoke(std::string_view name) {
  if (auto *s = Scheduler::Current())
    s->CancelCalls(this, name);
}

bool Component::IsInvoking() const {
  auto *s = Scheduler::Current();
  return s && s->HasAnyCalls(this);
}

bool Component::IsInvoking(std::string_view name) const {
  auto *s = Scheduler::Current();
  return s && s->HasCalls(this, name);
}

// Defining a name again replaces its function; calls already scheduled keep the copy they were
// given.
void Component::DefineInvokable(std::string name, std::function<void()> fn) {
  invokables_[std::move(name)] = std::move(fn);
}

} // namespace platform
