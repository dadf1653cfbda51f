#pragma once
// Exact-payout arithmetic: a stake times a ratio, floored to the cent without losing a cent to
// binary rounding (7 at 6:5 is 8.40, where single precision in the naive order gives 8.39).

#include <cmath>
#include <cstdint>

namespace PayoutMath {

// The amount floored to the cent; a hair of tolerance keeps a true whole cent from falling below.
inline float FloorCents(double amount) {
  return static_cast<float>(std::floor(amount * 100.0 + 1e-6) / 100.0);
}

// The stake paying `pays` for each `per`, floored to the cent; 0 for no ratio. A whole stake is
// worked in integer cents, so the result is the true cent.
inline float RatioToCents(float stake, int per, int pays) {
  if (per <= 0 || pays < 0 || !std::isfinite(stake))
    return 0;
  const double whole = std::floor(stake);
  if (whole == stake && std::fabs(whole) < 1e12) {
    const auto cents = static_cast<std::int64_t>(whole) * 100 * pays;
    const std::int64_t floored = cents >= 0 ? cents / per : -((-cents + per - 1) / per);
    return static_cast<float>(static_cast<double>(floored) / 100.0);
  }
  return FloorCents(static_cast<double>(stake) * pays / per);
}

} // namespace PayoutMath
