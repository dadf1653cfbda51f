/*
 * Converts between seconds and integer ticks, rounding to the nearest tick and giving NaN and
 * out-of-range input fixed results.
 */
#include "platform/core/Clock.h"

#include <cmath>
#include <limits>

namespace platform {

Ticks SecondsToTicks(double seconds) {
  if (std::isnan(seconds))
    return 0;
  // Saturating at half the range leaves room to add a clock reading without overflow.
  const double ticks = seconds * static_cast<double>(kTicksPerSecond);
  // Far-future waits saturate instead of overflowing into the past.
  if (ticks >= 9.0e18)
    return std::numeric_limits<Ticks>::max() / 2;
  if (ticks <= -9.0e18)
    return -(std::numeric_limits<Ticks>::max() / 2);
  return static_cast<Ticks>(std::llround(ticks));
}

Ticks DurationToTicks(double seconds) { return SecondsToTicks(std::round(seconds * 1e6) / 1e6); }

double TicksToSeconds(Ticks ticks) {
  return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

} // namespace platform
