#include "platform/tween/Motion.h"

#include <algorithm>
#include <cmath>

namespace platform::tween {

float PunchOffset(float t, int vibrato, float elasticity) {
  if (!(t > 0) || t >= 1)
    return 0;
  // A huge vibrato is held so that swings + 1 cannot overflow.
  const int swings = std::clamp(vibrato, 1, 1 << 20);
  // NaN elasticity counts as none, so the swing never turns into NaN.
  const float back = std::isnan(elasticity) ? 0.0f : std::clamp(elasticity, 0.0f, 1.0f);
  // Points at equal steps: 0, then swing i (1-based) at size (swings - i + 1) / swings, out on odd
  // swings and back on even ones, then 0; the offset runs straight between them.
  const int segments = swings + 1;
  const float x = t * static_cast<float>(segments);
  const int i = std::min(static_cast<int>(x), segments - 1);
  const auto point = [swings, back](int k) -> float {
    if (k <= 0 || k > swings)
      return 0;
    const float size = static_cast<float>(swings - k + 1) / static_cast<float>(swings);
    return k % 2 == 1 ? size : -size * back;
  };
  const float f = x - static_cast<float>(i);
  return point(i) + (point(i + 1) - point(i)) * f;
}

float JumpHeight(float t, int jumps) {
  if (!(t > 0) || t >= 1)
    return 0;
  const int n = std::max(1, jumps);
  const float x = t * static_cast<float>(n);
  const float f = x - std::floor(x);
  return 4 * f * (1 - f);
}

} // namespace platform::tween
