/*
 * Makes tweens and passes the control calls on to the manager of the current engine. MakeTween
 * fills a core, registers it and wraps it in a handle; Value builds on it with a ready-made
 * writer. Without a manager, making a tween logs an error and gives an empty handle, while the
 * control calls report 0 or false.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

namespace platform::tween {

Tween MakeTween(const Object *target, double duration, std::function<void()> setup,
                std::function<void(float)> apply) {
  auto *m = TweenManager::Current();
  if (!m) {
    Debug::LogError("Tween: no engine runs; the tween does nothing");
    return Tween();
  }
  auto core = std::make_shared<detail::TweenCore>();
  core->duration = detail::DurationTicks(duration);
  core->setup = std::move(setup);
  core->apply = std::move(apply);
  if (target)
    core->writes = target->life();
  m->Add(core);
  Tween t(core);
  // Sets the target and its lifetime. A later SetTarget replaces these two but leaves writes as
  // set above.
  t.SetTarget(target);
  return t;
}

Tween Value(float from, float to, double duration, std::function<void(float)> onUpdate,
            const Object *target) {
  // No setup is needed, as both ends are known now. Back and elastic eases pass t beyond 1: from 0
  // to 10, t = 1.1 hands out 11.
  return MakeTween(target, duration, nullptr, [from, to, fn = std::move(onUpdate)](float t) {
    if (fn)
      fn(detail::Interpolate(from, to, t));
  });
}

int Kill(const Object *target, bool complete) {
  auto *m = TweenManager::Current();
  return m ? m->Kill(target, complete) : 0;
}

int Complete(const Object *target) {
  auto *m = TweenManager::Current();
  return m ? m->Complete(target) : 0;
}

bool IsTweening(const Object *target) {
  auto *m = TweenManager::Current();
  return m && m->IsTweening(target);
}

int KillById(std::string_view id, bool complete) {
  auto *m = TweenManager::Current();
  return m ? m->KillById(id, complete) : 0;
}

int KillAll(bool complete) {
  auto *m = TweenManager::Current();
  return m ? m->KillAll(complete) : 0;
}

// The callbacks run before this returns, except for a tween that is inside its own step.
int CompleteAll() {
  auto *m = TweenManager::Current();
  return m ? m->CompleteAll() : 0;
}

} // namespace platform::tween
