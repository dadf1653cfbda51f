#pragma once
// The number rules the combo counters and the prediction dialog share: the two roundings and the
// difference text ("0" white, "+n" green, "-n" red).

#include <cmath>

namespace platform::ui {
class Text;
}

namespace combo_bets {

// Half up: a fractional part below 0.5 rounds down, anything else up.
inline int MathRoundNumber(double x) {
  const double down = std::floor(x);
  return static_cast<int>(x - down < 0.5 ? down : std::ceil(x));
}

// Nearest, halves to the even neighbour, whatever the floating-point rounding mode.
inline int RoundHalfEven(double x) {
  const double down = std::floor(x);
  const double fraction = x - down;
  if (fraction < 0.5)
    return static_cast<int>(down);
  if (fraction > 0.5)
    return static_cast<int>(down) + 1;
  return std::fmod(down, 2.0) == 0 ? static_cast<int>(down) : static_cast<int>(down) + 1;
}

// Counts that are not a finite positive number count as nothing.
inline int Whole(double count) {
  return std::isfinite(count) && count > 0 ? static_cast<int>(std::lround(count)) : 0;
}

// A missing text is skipped.
void changeValueUI(platform::ui::Text *text, int value);
void ShowNumber(platform::ui::Text *text, int value);

} // namespace combo_bets
