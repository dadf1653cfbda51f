/*
 * Turns a win, a stake and a limit into the chips to add or the bet to aim at, from plain integers
 * alone. The place and buy calculations convert the win to an increase in whole units, round
 * larger bets to fixed steps, cap the result and return the target with its difference from the
 * stake. Sums and products run in 64 bits and Clamp brings them back, so they saturate instead of
 * overflowing. An amount can be zero or negative when a bet is at or over its maximum.
 */
#include "table/WinPanelArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace win_panels {

namespace {

// Rounds toward minus infinity, where C++ division rounds toward zero: -7 by 5 gives -2, not -1.
// The divisor must be positive. CeilDiv relies on the negative branch, so 22 by 5 becomes
// -FloorDiv(-22, 5) = 5.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

int Clamp(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

int Cap(int value, int maximum) { return maximum > 0 ? std::min(value, maximum) : value; }

// Above the upper threshold a target goes to the big step, above the lower one to the small step.
int RoundToSteps(int t, int upper, int lower, int big, int small, bool up) {
  // With thresholds 149 and 49 and steps 50 and 25, a t of 170 becomes 150 rounding down and 200
  // rounding up, while 49 is returned unrounded.
  const auto round = [up, t](int step) {
    return Clamp(static_cast<std::int64_t>(up ? CeilDiv(t, step) : FloorDiv(t, step)) * step);
  };
  if (t > upper)
    return round(big);
  if (t > lower)
    return round(small);
  return t;
}

bool SixOrEight(int roll) { return roll == 6 || roll == 8; }

} // namespace

int CalculateXPlaceBuy(int roll, bool craplessPayout) {
  if (craplessPayout && (roll == 2 || roll == 12))
    return 2;
  if (craplessPayout && (roll == 3 || roll == 11))
    return 4;
  return SixOrEight(roll) ? 6 : 5;
}

int IncreaseAmount2(int unit, int win) {
  return Clamp(static_cast<std::int64_t>(unit) * FloorDiv(win, 2LL * unit));
}

int IncreaseAmount3(int unit, int win) {
  return Clamp(static_cast<std::int64_t>(unit) * FloorDiv(win, unit));
}

int IncreaseAmount4(int unit, int win, int value) {
  // The extra chip from 200 on pushes a sum already on a step to the next one: a buy of 100 that
  // wins 100 gives 201, which RoundToSteps raises to 250, where the full press stops at 200.
  return Clamp(static_cast<std::int64_t>(unit) * CeilDiv(win, unit) + (value >= 200 ? 1 : 0));
}

PressResult PlaceXCalculation(Press choice, const PlaceBet &bet) {
  const int x = CalculateXPlaceBuy(bet.roll, bet.craplessPayout);
  const int small = SixOrEight(bet.roll) ? 6 : 5;
  if (bet.stake < small) {
    // Stakes this small ignore the win: 3 goes to 4, 6 or 7 for half, full and up.
    const int amount = choice == Press::Half ? 1 : choice == Press::Full ? bet.stake : bet.stake + 1;
    return {bet.stake + amount, amount};
  }
  int increase = 0;
  switch (choice) {
  case Press::Half:
    increase = IncreaseAmount2(x, bet.win);
    break;
  case Press::Full:
    increase = IncreaseAmount3(x, bet.win);
    break;
  case Press::Up:
    increase = IncreaseAmount4(x, bet.win, Clamp(static_cast<std::int64_t>(bet.total) + bet.win));
    break;
  }
  // Steps of 60 and 30 above 178 and 58 on the 6 and 8 (1.2 times those of the other numbers).
  const bool six = SixOrEight(bet.roll);
  const bool up = choice == Press::Up;
  int target = RoundToSteps(Clamp(static_cast<std::int64_t>(bet.total) + increase), six ? 178 : 149,
                            six ? 58 : 49, six ? 60 : 50, six ? 30 : 25, up);
  // When the rack can't pay for the rise, a press up falls back to the stake. With a stake of 12,
  // a target of 30 and a rack of 10, the 18 needed is too much and the amount becomes 0.
  if (up && static_cast<std::int64_t>(bet.rack) < static_cast<std::int64_t>(target) - bet.stake)
    target = bet.stake;
  // Runs after the cap because the maximum need not be a multiple of the unit: a cap of 100 on the
  // 6 gives 96.
  target = Clamp(static_cast<std::int64_t>(FloorDiv(Cap(target, bet.maximum), x)) * x);
  return {target, Clamp(static_cast<std::int64_t>(target) - bet.stake)};
}

PressResult BuyXCalculation(Press choice, const BuyBet &bet) {
  int increase = 0;
  switch (choice) {
  case Press::Half:
    increase = Clamp(5LL * FloorDiv(bet.win, 10));
    break;
  case Press::Full:
    increase = IncreaseAmount3(5, bet.win);
    break;
  case Press::Up:
    increase = IncreaseAmount4(5, bet.win, Clamp(static_cast<std::int64_t>(bet.win) + bet.stake));
    break;
  }
  const int t = Clamp(static_cast<std::int64_t>(bet.stake) + increase);
  // The buy's thresholds are inclusive: 150 and 50 themselves already go to the steps.
  const int target = Cap(RoundToSteps(t, 149, 49, 50, 25, choice == Press::Up), bet.maximum);
  return {target, Clamp(static_cast<std::int64_t>(target) - bet.stake)};
}

int StepUnit(int stake) {
  if (stake < 5)
    return 1;
  if (stake < 25)
    return 5;
  if (stake < 100)
    return 25;
  return 100;
}

int Hard2Calculation(int stake, int maximum) {
  const int unit = StepUnit(stake);
  return static_cast<std::int64_t>(unit) + stake > maximum ? Clamp(static_cast<std::int64_t>(maximum) - stake)
                                                           : unit;
}

int Hard3Calculation(int stake, int maxHops) { return Hard2Calculation(stake, maxHops); }

int AllUpShare(int unit, int stake, int maximum) {
  return std::max(0, std::min(unit, Clamp(static_cast<std::int64_t>(maximum) - stake)));
}

int Hard4Calculation(int stake, int win, int maximum) {
  return static_cast<std::int64_t>(win) + stake > maximum ? Clamp(static_cast<std::int64_t>(maximum) - stake)
                                                          : win;
}

int HopUpCalculation(int stake, int total, int maximum) {
  const int unit = StepUnit(stake);
  return maximum >= static_cast<std::int64_t>(unit) + total
             ? unit
             : Clamp(static_cast<std::int64_t>(maximum) - stake);
}

int HopParlayCalculation(int total, int win, int maximum) {
  return maximum >= static_cast<std::int64_t>(win) + total
             ? win
             : Clamp(static_cast<std::int64_t>(maximum) - total);
}

int ParlayCalculation(int stake, int maximum) {
  return static_cast<std::int64_t>(stake) + stake > maximum
             ? Clamp(static_cast<std::int64_t>(maximum) - stake)
             : stake;
}

LayPair LayPairOf(int point) {
  switch (point) {
  case 4:
  case 10:
    return {2, 1};
  case 5:
  case 9:
    return {3, 2};
  case 6:
  case 8:
    return {6, 5};
  default:
    return {1, 2};
  }
}

int TakeOddsTarget(int multiple, int base, int point, bool evenOnFiveAndNine) {
  const std::int64_t target = static_cast<std::int64_t>(multiple) * base;
  const bool odd = target % 2 != 0;
  // Odds on 5 and 9 pay 3 to 2, so an even bet pays whole chips: 3 x 5 = 15 becomes 16.
  return Clamp(target + (evenOnFiveAndNine && odd && (point == 5 || point == 9) ? 1 : 0));
}

int LayOddsTarget(int multiple, int base, int point, bool payoutWhole) {
  const std::int64_t target = static_cast<std::int64_t>(multiple) * base;
  if (!payoutWhole)
    return Clamp(target);
  const LayPair pair = LayPairOf(point);
  // Rounds the number of pairs up, so the lay wins at least multiple x base: 20 on the 6 takes 4
  // pairs of 6 to 5, a lay of 24.
  return Clamp(static_cast<std::int64_t>(pair.b) * CeilDiv(target, pair.c));
}

} // namespace win_panels
