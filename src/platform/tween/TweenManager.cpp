/*
 * Shares ownership of the top-level tweens and drives them once per frame. Add stamps the start
 * time, Update sends each tween the time elapsed since then, and Prune drops those that have ended
 * or joined a sequence. Control calls collect their matches with Select, and Apply then acts on
 * them, counts and prunes. Both paths walk a copy of the list, because callbacks may add, kill or
 * prune tweens meanwhile.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/EngineService.h"

namespace platform::tween {

TweenManager::TweenManager(Engine &engine) : engine_(engine) {}

TweenManager::~TweenManager() {
  // No callbacks run when the engine goes: the objects they would touch are gone already.
  for (auto &r : roots_)
    r->DieSilently();
}

TweenManager *TweenManager::Current() {
  return EngineService<TweenManager>(FramePhase::Tweens, [](TweenManager &m) { m.Update(); });
}

Ticks TweenManager::Now(bool realtime) const { return realtime ? engine_.time().real : engine_.time().game; }

// Every new core enters as a root; one that joins a sequence afterwards is skipped by its parent
// pointer until Prune removes it.
void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
  core->start = Now(core->realtime);
  roots_.push_back(std::move(core));
}

void TweenManager::Update() {
  // Tweens made by callbacks of this phase wait for the next one.
  const auto snapshot = roots_;
  for (const auto &t : snapshot) {
    // Tested here and not when copying, since a callback earlier in this pass may have ended this
    // tween or put it in a sequence.
    if (!t->Active() || t->parent)
      continue;
    // Elapsed time includes the delay: started at 2 s, a tween is sent to 0.5 s when the clock
    // shows 2.5 s.
    t->Goto(Now(t->realtime) - t->start);
  }
  Prune();
}

void TweenManager::Prune() {
  roots_.erase(
      std::remove_if(roots_.begin(), roots_.end(), [](const auto &t) { return !t->Active() || t->parent; }),
      roots_.end());
}

template <class Match>
std::vector<std::shared_ptr<detail::TweenCore>> TweenManager::Select(Match match) const {
  std::vector<std::shared_ptr<detail::TweenCore>> out;
  for (const auto &t : roots_)
    if (t->Active() && !t->parent && match(*t))
      out.push_back(t);
  return out;
}

template <class Match, class Act> int TweenManager::Apply(Match match, Act act) {
  int n = 0;
  for (auto &t : Select(match))
    if (act(*t))
      ++n;
  Prune();
  return n;
}

template <class Act> int TweenManager::ApplyToTarget(const void *target, Act act) {
  // Tweens without a target store null, so a null argument would otherwise match all of them.
  if (!target)
    return 0;
  return Apply([target](const detail::TweenCore &c) { return c.target == target; },
               [&act](detail::TweenCore &t) {
                 // A dead object's address may be a new object's now; those tweens are not its own.
                 if (!t.TargetAlive()) {
                   // Ended but not counted, and act is not run on it.
                   t.DieSilently();
                   return false;
                 }
                 act(t);
                 return true;
               });
}

namespace {
bool Any(const detail::TweenCore &) { return true; }
} // namespace

int TweenManager::Kill(const void *target, bool complete) {
  return ApplyToTarget(target, [complete](detail::TweenCore &t) { t.Kill(complete); });
}

// A tween completed from its own callback is counted at once, though it reaches its end only when
// its running step returns.
int TweenManager::Complete(const void *target) {
  return ApplyToTarget(target, [](detail::TweenCore &t) { t.Complete(); });
}

int TweenManager::KillById(std::string_view id, bool complete) {
  // Tweens have an empty id until one is set, so an empty id matches nothing.
  return Apply([id](const detail::TweenCore &c) { return !c.id.empty() && c.id == id; },
               [complete](detail::TweenCore &t) {
                 t.Kill(complete);
                 return true;
               });
}

int TweenManager::KillAll(bool complete) {
  return Apply(Any, [complete](detail::TweenCore &t) {
    t.Kill(complete);
    return true;
  });
}

int TweenManager::CompleteAll() {
  return Apply(Any, [](detail::TweenCore &t) {
    t.Complete();
    return true;
  });
}

// A tween whose target has been destroyed can stay in the list until the next update or prune,
// hence the check on the target.
bool TweenManager::IsTweening(const void *target) const {
  if (!target)
    return false;
  return !Select([target](const detail::TweenCore &c) {
            return c.target == target && c.TargetAlive();
          }).empty();
}

// A sequence counts as one, however many tweens it holds.
int TweenManager::ActiveCount() const {
  return static_cast<int>(Select([](const detail::TweenCore &c) { return c.TargetAlive(); }).size());
}

} // namespace platform::tween
