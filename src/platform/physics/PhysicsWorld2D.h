#pragma once
// The trigger checks of one engine, run after each physics step's FixedUpdate. Two colliders are
// checked when both are enabled on active objects, at least one is a trigger, at least one has a
// simulated body, and they do not share a body. A pair that starts to overlap is told
// OnTriggerEnter2D on both sides; one that stops overlapping, or stops qualifying (a collider or
// its object disabled, a trigger turned solid), is told OnTriggerExit2D. A pair with a destroyed
// collider ends without a call. Handlers are the TriggerHandler2D components of the colliders'
// active objects (and of the body's object), enabled or not.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/scene/Object.h"

namespace platform {
class Engine;
}

namespace platform::physics {

class PhysicsWorld2D {
public:
  explicit PhysicsWorld2D(Engine &) {}
  PhysicsWorld2D(const PhysicsWorld2D &) = delete;
  PhysicsWorld2D &operator=(const PhysicsWorld2D &) = delete;

  // The world of Engine::Current(), made on first use and freed with the engine; null without one.
  static PhysicsWorld2D *Current();

  void Add(Collider2D *collider);
  void Remove(Collider2D *collider);
  void Step();

  bool IsTouching(const Collider2D *a, const Collider2D *b) const;
  std::size_t ContactCount() const { return contacts_.size(); }

private:
  struct Pair {
    Ref<Collider2D> a, b;
  };
  void Tell(const Pair &pair, bool enter);
  static void Tell(Collider2D *self, const Ref<Collider2D> &other, bool enter);

  std::vector<Ref<Collider2D>> colliders_; // in the order they were enabled
  std::vector<Pair> contacts_;
};

} // namespace platform::physics
