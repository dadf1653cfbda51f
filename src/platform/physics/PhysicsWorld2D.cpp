/*
 * Finds which colliders overlap in a step and tells their components about the changes. Step()
 * drops dead references, takes the shapes of the colliders that qualify, tests them pair by pair
 * and compares the result with contacts_ from the step before. The new contact list is stored
 * before Tell() runs a handler, so IsTouching() and ContactCount() called from a handler already
 * see the new state. Handlers may add, remove or destroy colliders, so the calls run from local
 * lists and reach their targets through Ref.
 */
#include "platform/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/EngineService.h"
#include "platform/core/Log.h"
#include "platform/physics/Overlap.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TriggerHandler2D.h"
#include "platform/scene/GameObject.h"

namespace platform::physics {

PhysicsWorld2D *PhysicsWorld2D::Current() {
  return EngineService<PhysicsWorld2D>(FramePhase::FixedStep, [](PhysicsWorld2D &w) { w.Step(); });
}

void PhysicsWorld2D::Add(Collider2D *collider) {
  // A collider that is already listed stays once in the list, or it would form the same pairs
  // twice.
  for (const auto &c : colliders_)
    if (c == collider)
      return;
  colliders_.emplace_back(collider);
}

void PhysicsWorld2D::Remove(Collider2D *collider) {
  colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(),
                                  [collider](const Ref<Collider2D> &c) { return !c || c == collider; }),
                   colliders_.end());
}

bool PhysicsWorld2D::IsTouching(const Collider2D *a, const Collider2D *b) const {
  // A null argument can equal a dead reference here, so the result still asks that both ends are
  // alive.
  for (const auto &p : contacts_)
    if ((p.a == a && p.b == b) || (p.a == b && p.b == a))
      return p.a && p.b;
  return false;
}

void PhysicsWorld2D::Step() {
  struct Entry {
    Collider2D *collider;
    Rigidbody2D *body;
    Collider2D::WorldShape shape;
  };
  std::vector<Entry> live;
  colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(), [](const auto &c) { return !c; }),
                   colliders_.end());
  for (const auto &ref : colliders_) {
    Collider2D *c = ref.get();
    if (!c->isActiveAndEnabled())
      continue;
    Rigidbody2D *body = c->attachedRigidbody();
    if (body && !body->simulated)
      continue;
    Entry e{c, body, {}};
    if (c->Shape(e.shape))
      live.push_back(e);
  }

  std::vector<Pair> now;
  // j starts after i, so a pair comes up once and a collider is not tested against itself.
  for (std::size_t i = 0; i < live.size(); ++i)
    for (std::size_t j = i + 1; j < live.size(); ++j) {
      const Entry &a = live[i];
      const Entry &b = live[j];
      if (!(a.collider->isTrigger || b.collider->isTrigger) || !(a.body || b.body) || a.body == b.body)
        continue;
      if (Overlaps(a.shape, b.shape))
        now.push_back(Pair{a.collider, b.collider});
    }
  // The order inside a pair does not count: (A, B) from the last step matches (B, A) now, which
  // happens when A was disabled and enabled again and so moved to the end of the list.
  const auto same = [](const Pair &x, const Pair &y) {
    return (x.a == y.a.get() && x.b == y.b.get()) || (x.a == y.b.get() && x.b == y.a.get());
  };

  std::vector<Pair> ended;
  std::vector<Pair> kept;
  for (const auto &p : contacts_) {
    if (!p.a || !p.b)
      continue; // a collider was destroyed: nobody to tell about it
    if (std::any_of(now.begin(), now.end(), [&](const Pair &n) { return same(n, p); }))
      kept.push_back(p);
    else
      ended.push_back(p);
  }
  std::vector<Pair> began;
  for (const auto &n : now)
    if (!std::any_of(kept.begin(), kept.end(), [&](const Pair &k) { return same(n, k); }))
      began.push_back(n);
  contacts_ = kept;
  contacts_.insert(contacts_.end(), began.begin(), began.end());

  // Exits go out before enters, so a handler that tracks one current contact can clear it before
  // it gets the next.
  for (const auto &p : ended)
    Tell(p, false);
  for (const auto &p : began)
    Tell(p, true);
}

void PhysicsWorld2D::Tell(const Pair &pair, bool enter) {
  if (Collider2D *a = pair.a.get())
    Tell(a, pair.b, enter);
  if (Collider2D *b = pair.b.get())
    Tell(b, pair.a, enter);
}

void PhysicsWorld2D::Tell(Collider2D *self, const Ref<Collider2D> &other, bool enter) {
  // The body's object is added only when it differs from the collider's, so a handler there hears
  // the event once.
  std::vector<GameObject *> objects{self->gameObject()};
  if (Rigidbody2D *body = self->attachedRigidbody(); body && body->gameObject() != self->gameObject())
    objects.push_back(body->gameObject());
  // Handlers may destroy or add anything; every call goes through references checked just before it.
  std::vector<Ref<Component>> handlers;
  // The whole list is taken before the first call, since a handler may change the components being
  // walked.
  for (GameObject *go : objects)
    if (go && go->activeInHierarchy())
      for (const auto &c : go->components())
        if (dynamic_cast<TriggerHandler2D *>(c.get()))
          handlers.emplace_back(c.get());
  for (const auto &h : handlers) {
    Component *c = h.get();
    Collider2D *o = other.get();
    if (!c || !o)
      continue;
    try {
      auto *handler = dynamic_cast<TriggerHandler2D *>(c);
      if (enter)
        handler->OnTriggerEnter2D(o);
      else
        handler->OnTriggerExit2D(o);
    } catch (const std::exception &e) {
      Debug::LogError(std::string(enter ? "OnTriggerEnter2D" : "OnTriggerExit2D") + " of " + c->name() +
                      " failed: " + e.what());
    } catch (...) {
      Debug::LogError(std::string(enter ? "OnTriggerEnter2D" : "OnTriggerExit2D") + " of " + c->name() +
                      " failed");
    }
  }
}

} // namespace platform::physics
