/*
 * Gives a box collider's shape in canvas space as the upright rectangle round its four transformed
 * corners.
 */
#include "platform/physics/BoxCollider2D.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

namespace platform::physics {

bool BoxCollider2D::Shape(WorldShape &out) const {
  const auto *rect = ui::RectOf(gameObject());
  if (!rect)
    return false;
  const ui::Affine2D m = rect->LocalToWorld();
  const ui::Vector2 h = size * 0.5f;
  const ui::Vector2 corners[4] = {offset + ui::Vector2(-h.x, -h.y), offset + ui::Vector2(-h.x, h.y),
                                  offset + ui::Vector2(h.x, h.y), offset + ui::Vector2(h.x, -h.y)};
  // Both bounds start from a real corner, so no sentinel value is needed; taking min and max also
  // keeps the width from going negative for a negative size. A 2 x 2 box turned by 45 degrees gets
  // bounds about 2.83 wide.
  ui::Vector2 lo = m.Apply(corners[0]), hi = lo;
  for (const auto &c : corners) {
    const ui::Vector2 p = m.Apply(c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  out = WorldShape{};
  out.box = ui::Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
  return true;
}

} // namespace platform::physics
