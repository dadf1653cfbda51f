#pragma once
// A circle collider of `radius`, scaled by the larger scale of its transform.

#include "platform/physics/Collider2D.h"

namespace platform::physics {

class CircleCollider2D : public Collider2D {
public:
  float radius = 0.5f;

  bool Shape(WorldShape &out) const override;
};

} // namespace platform::physics
