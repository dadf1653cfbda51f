#pragma once
// Whole chip amounts from arithmetic on outside figures (table limits, server stakes, the rack): held
// to a billion chips either way, so sums of two never overflow and a NaN counts as nothing.

#include <cmath>

namespace ChipMath {

inline constexpr double kLimit = 1e9;

inline int ToChips(double value) {
  if (std::isnan(value))
    return 0;
  return static_cast<int>(std::fmax(-kLimit, std::fmin(kLimit, value)));
}

} // namespace ChipMath
