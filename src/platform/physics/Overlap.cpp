/*
 * Picks the overlap test for two shapes by their circle flags and swaps the arguments where
 * needed, so that CircleBox gets the circle first.
 */
#include "platform/physics/Overlap.h"

#include <algorithm>

namespace platform::physics {

namespace {

bool BoxBox(const ui::Rect &a, const ui::Rect &b) {
  return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

bool CircleCircle(const Collider2D::WorldShape &a, const Collider2D::WorldShape &b) {
  const ui::Vector2 d = a.center - b.center;
  const float r = a.radius + b.radius;
  return d.x * d.x + d.y * d.y <= r * r;
}

bool CircleBox(const Collider2D::WorldShape &c, const ui::Rect &box) {
  // Clamping the centre gives the box's nearest point, or the centre itself when it lies inside
  // (distance 0). Centre (5, 0), radius 2, box x from 0 to 3 around y 0: nearest x is 3, and 4 <=
  // 4 counts as touching.
  const float nx = std::clamp(c.center.x, box.xMin(), box.xMax());
  const float ny = std::clamp(c.center.y, box.yMin(), box.yMax());
  const float dx = c.center.x - nx;
  const float dy = c.center.y - ny;
  return dx * dx + dy * dy <= c.radius * c.radius;
}

} // namespace

bool Overlaps(const Collider2D::WorldShape &a, const Collider2D::WorldShape &b) {
  if (a.circle && b.circle)
    return CircleCircle(a, b);
  if (a.circle)
    return CircleBox(a, b.box);
  if (b.circle)
    return CircleBox(b, a.box);
  return BoxBox(a.box, b.box);
}

} // namespace platform::physics
