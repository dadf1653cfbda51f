#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform::tween {

TweenManager::TweenManager(Engine &engine) : engine_(engine) {}

TweenManager::~TweenManager() {
  // No callbacks run when the engine goes: the objects they would touch are gone already.
  for (auto &r : roots_)
    r->DieSilently();
  if (current_ == this)
    current_ = nullptr;
}

TweenManager *TweenManager::Current() {
  Engine *engine = Engine::Current();
  if (!engine)
    return nullptr;
  if (current_ && &current_->engine_ == engine)
    return current_;
  // The hook owns the manager, so it is freed with the engine's hooks.
  auto owned = std::make_shared<TweenManager>(*engine);
  engine->AddHook(FramePhase::Tweens, owned.get(), [owned] { owned->Update(); });
  current_ = owned.get();
  return current_;
}

Ticks TweenManager::Now(bool realtime) const { return realtime ? engine_.time().real : engine_.time().game; }

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
  core->start = Now(core->realtime);
  roots_.push_back(std::move(core));
}

void TweenManager::Update() {
  // Tweens made by callbacks of this phase wait for the next one.
  const auto snapshot = roots_;
  for (const auto &t : snapshot) {
    if (!t->Active() || t->parent)
      continue;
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

int TweenManager::Kill(const void *target, bool complete) {
  if (!target)
    return 0;
  int n = 0;
  for (auto &t : Select([target](const detail::TweenCore &c) { return c.target == target; })) {
    // A dead object's address may have been taken by a new one; its tweens are not the new one's.
    if (!t->TargetAlive()) {
      t->DieSilently();
      continue;
    }
    t->Kill(complete);
    ++n;
  }
  Prune();
  return n;
}

int TweenManager::KillById(std::string_view id, bool complete) {
  int n = 0;
  for (auto &t : Select([id](const detail::TweenCore &c) { return !c.id.empty() && c.id == id; })) {
    t->Kill(complete);
    ++n;
  }
  Prune();
  return n;
}

int TweenManager::Complete(const void *target) {
  if (!target)
    return 0;
  int n = 0;
  for (auto &t : Select([target](const detail::TweenCore &c) { return c.target == target; })) {
    if (!t->TargetAlive()) {
      t->DieSilently();
      continue;
    }
    t->Complete();
    ++n;
  }
  Prune();
  return n;
}

int TweenManager::KillAll(bool complete) {
  int n = 0;
  for (auto &t : Select([](const detail::TweenCore &) { return true; })) {
    t->Kill(complete);
    ++n;
  }
  Prune();
  return n;
}

int TweenManager::CompleteAll() {
  int n = 0;
  for (auto &t : Select([](const detail::TweenCore &) { return true; })) {
    t->Complete();
    ++n;
  }
  Prune();
  return n;
}

bool TweenManager::IsTweening(const void *target) const {
  if (!target)
    return false;
  return !Select([target](const detail::TweenCore &c) {
            return c.target == target && c.TargetAlive();
          }).empty();
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(Select([](const detail::TweenCore &c) { return c.TargetAlive(); }).size());
}

} // namespace platform::tween
