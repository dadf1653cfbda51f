#pragma once
// A 2D shape on a UI object, placed by the object's rect transform (canvas space, its pivot plus
// `offset` in its own units). A trigger reports the colliders that enter and leave it; see
// PhysicsWorld2D for when two colliders are checked.

#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"

namespace platform::physics {

class Rigidbody2D;

class Collider2D : public Component {
public:
  ui::Vector2 offset;
  bool isTrigger = false;

  // The body on this object or the nearest above it, or null.
  Rigidbody2D *attachedRigidbody() const;

  // The shape in canvas space: a box as its bounds, or a circle.
  struct WorldShape {
    bool circle = false;
    ui::Rect box;
    ui::Vector2 center;
    float radius = 0;
  };
  // False when the object has no rect transform to place it.
  virtual bool Shape(WorldShape &out) const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

} // namespace platform::physics
