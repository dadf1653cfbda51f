/*
 * Gives a circle collider's shape in canvas space: a transformed centre and a radius that stays a
 * single number.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

namespace platform::physics {

bool CircleCollider2D::Shape(WorldShape &out) const {
  const auto *rect = ui::RectOf(gameObject());
  if (!rect)
    return false;
  const ui::Affine2D m = rect->LocalToWorld();
  const float sx = std::hypot(m.a, m.b);
  const float sy = std::hypot(m.c, m.d);
  out = WorldShape{};
  out.circle = true;
  out.center = m.Apply(offset);
  // With scales 2 and 3 a radius of 0.5, or of -0.5, gives 1.5.
  out.radius = std::abs(radius) * std::max(sx, sy);
  return true;
}

} // namespace platform::physics
