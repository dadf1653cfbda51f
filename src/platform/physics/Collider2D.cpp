/*
 * Enters a collider in the current engine's trigger world when it is enabled and takes it out when
 * it is disabled; without a world both do nothing.
 */
#include "platform/physics/Collider2D.h"

#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform::physics {

Rigidbody2D *Collider2D::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

void Collider2D::OnEnable() {
  if (auto *world = PhysicsWorld2D::Current())
    world->Add(this);
}

void Collider2D::OnDisable() {
  if (auto *world = PhysicsWorld2D::Current())
    world->Remove(this);
}

} // namespace platform::physics
