#pragma once
// Whether two collider shapes in canvas space overlap; touching edges count.

#include "platform/physics/Collider2D.h"

namespace platform::physics {

bool Overlaps(const Collider2D::WorldShape &a, const Collider2D::WorldShape &b);

} // namespace platform::physics
