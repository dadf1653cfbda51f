#pragma once
// A box collider of `size` around its centre; under a rotated transform it checks its bounds.

#include "platform/physics/Collider2D.h"

namespace platform::physics {

class BoxCollider2D : public Collider2D {
public:
  ui::Vector2 size{1.0f, 1.0f};

  bool Shape(WorldShape &out) const override;
};

} // namespace platform::physics
