/*
 * Turns the table's settings into the smallest and largest stake a spot may take and writes them
 * to the static fields of MinMax, where MinMax_Adding and MinMax_Decreasing read them. A later
 * call overwrites those fields, so the limits must be used right after they are computed. Vig and
 * ChipValueMulti are written only on some branches and not cleared here, so they must be reset
 * beforehand. On whole-unit tables, stakes are sized in the units in which a number pays. The lay
 * and don't odds rules first load those units into static fields of their own.
 */
#include "bets/MinMaxRules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "bets/BetNames.h"
#include "bets/ChipMath.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/betsCalculation.h"
#include "platform/scene/GameObject.h"
#include "session/Tables.h"
#include "table/InGame_TableRules.h"
#include "table/UIManager.h"

namespace {

bool WholeUnits(const Tables &table) { return table.payout_whole; }

// Divides in double and rounds up, so 45 over 2 gives 23; a zero divisor gives 0 instead of
// dividing.
int CeilDiv(double a, int b) { return b == 0 ? 0 : ChipMath::ToChips(std::ceil(a / b)); }

// Index 0 stands for 4 and 10, 1 for 5 and 9, and the rest for 6 and 8, matching the f3 set in
// MinMaxDontOdds::Load. The rules of the running game win over the table record when they exist,
// and a fraction in their value is dropped.
int OddsMultiple(const Tables &table, int index) {
  if (UIManager::ins != nullptr && UIManager::ins->GameTableRules != nullptr)
    return static_cast<int>(UIManager::ins->GameTableRules->GetOddValue(index));
  return index == 0 ? table.x_odds_410 : index == 1 ? table.x_odds_59 : table.xOdds68;
}

// A don't-come odds spot stands in its number's box, whose object is named by the number.
int BoxNumberOf(const ObjectDetails *odds) {
  const platform::GameObject *object = odds->gameObject();
  if (object != nullptr && object->parent() != nullptr && object->parent()->parent() != nullptr) {
    const std::string &name = object->parent()->parent()->name();
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must be a number: "6" is taken, while "6 box" falls through to the spot's
    // BoardID.
    if (error == std::errc() && end == name.data() + name.size())
      return number;
  }
  return static_cast<int>(odds->BoardID);
}

} // namespace

// On whole-unit tables 6 and 8 may hold 1.2 times the usual maximum, rounded down: a bet_max of
// 500 gives 600.
void MinMaxPlace::GetMMaxPlace(const Tables &table, int number, int chipValue, Bet_Modifier_From source) {
  const bool sixOrEight = number == 6 || number == 8;
  MinMax::Minimum = table.bet_min;
  MinMax::Maximum =
      sixOrEight && WholeUnits(table) ? ChipMath::ToChips(std::floor(table.bet_max * 1.2f)) : table.bet_max;
  const bool lock = UIManager::ins != nullptr && UIManager::ins->Sixand8Lock;
  // With the lock on, a user's 6 or 8 starts at 1.2 times the table minimum, so 10 becomes 12. A
  // chip value of 1 keeps the plain minimum and leaves ChipValueMulti untouched.
  if (lock && sixOrEight && source == Bet_Modifier_From::User && chipValue != 1) {
    MinMax::ChipValueMulti = 1.2f;
    MinMax::Minimum = ChipMath::ToChips(static_cast<float>(table.bet_min) * 1.2f);
  }
}

void MinMaxBuy::GetMaximumBuy(const Tables &table) {
  MinMax::Maximum = table.bet_max;
  MinMax::Minimum = table.bet_min;
  const bool commissionOnWinExact = !table.vig_buy_before && !WholeUnits(table);
  // The commission is one chip per 20 of stake, so the minimum rises to 20 unless the commission
  // is left to the win on a table without whole units.
  if (table.bet_min < 20 && !commissionOnWinExact)
    MinMax::Minimum = 20;
  // Mode 1 sends the placement through AddingBet_Vig, which takes the commission from the rack
  // together with the stake.
  if (table.vig_buy_before)
    MinMax::Vig = 1;
  // Has to come last, because it undoes the raise to 20 above.
  if (table.buylay_min)
    MinMax::Minimum = table.bet_min;
}

// Both tables are indexed by number - 2, so 6 reads entry 4: win 5, lay 6, ratio 1.2. A 7 or a
// number outside 2..12 resets the units to 1. The fields are shared with
// MinMax_Adding::CommissionBase, which loads them again before reading.
void MinMaxLay::Load(int number) {
  static constexpr std::array<float, 11> win = {1, 1, 1, 2, 5, 1, 5, 2, 1, 1, 1};
  static constexpr std::array<float, 11> lay = {6, 3, 2, 3, 6, 1, 6, 3, 2, 3, 6};
  static constexpr std::array<float, 11> ratio = {6, 3, 2, 1.5f, 1.2f, 1, 1.2f, 1.5f, 2, 3, 6};
  if (number < 2 || number > 12 || number == 7) {
    f1 = f2 = f3 = 1;
    return;
  }
  f1 = win[number - 2];
  f2 = lay[number - 2];
  f3 = ratio[number - 2];
}

void MinMaxLay::GetLayBets(const Tables &table, int number) {
  if (table.vig_lay_before)
    MinMax::Vig = 2;
  Load(number);
  int b = table.bet_min;
  if (b < 20 && !table.buylay_min)
    b = 20;
  const int win = static_cast<int>(f1);
  const int lay = static_cast<int>(f2);
  if (WholeUnits(table)) {
    // The table limits are read as wins here. For a 6 with b at 20, four units of 5 are needed, so
    // the minimum lay is 24; a bet_max of 500 allows a lay of 600.
    MinMax::Minimum =
        ChipMath::ToChips(static_cast<double>(lay) * CeilDiv(b, win)); // the lay needed to win b
    MinMax::Maximum =
        ChipMath::ToChips(std::floor(static_cast<double>(lay) * table.bet_max / win)); // wins bet_max
  } else {
    MinMax::Minimum = table.bet_min;
    MinMax::Maximum = table.bet_max;
  }
  // Raising b to 20 can lift the minimum past the maximum: on a 4 with bet_max 10 it is 40 against
  // 20. Lowering it to 20 leaves one stake that can still be placed.
  MinMax::Minimum = std::min(MinMax::Minimum, MinMax::Maximum);
}

// The allowed odds are the number's multiple times the chips on the line bet. For a 5 at three
// times a line bet of 15, 45 is rounded up to 46 on a whole-unit table, since 5 and 9 go in steps
// of 2. A null line bet gives a maximum of 0.
void MinMaxDoOdds::GetMaximumOdds(const Tables &table, const ObjectDetails *lineBet, int number) {
  int multiple = table.x_odds_410;
  int unit = 1;
  if (number == 5 || number == 9) {
    multiple = table.x_odds_59;
    unit = 2;
  } else if (number == 6 || number == 8) {
    multiple = table.xOdds68;
    unit = 5;
  }
  const double c = static_cast<double>(multiple) * (lineBet != nullptr ? lineBet->GetTotalChipValue() : 0);
  // Whole-unit tables pay odds in whole units, so the odds are rounded up to one.
  int maximum = WholeUnits(table) ? ChipMath::ToChips(static_cast<double>(CeilDiv(c, unit)) * unit)
                                  : ChipMath::ToChips(c);
  MinMax::Maximum = std::min(maximum, table.max_odds);
  MinMax::Minimum = table.bet_min;
}

void MinMaxDontOdds::Load(int number) {
  if (number < 2 || number > 12 || number == 7)
    return;
  // f1 is the win and f2 the lay that earns it, so a 6 lays 6 to win 5; f3 selects the multiple in
  // OddsMultiple.
  if (number == 4 || number == 10)
    f1 = 1, f2 = 2, f3 = 0;
  else if (number == 5 || number == 9)
    f1 = 2, f2 = 3, f3 = 1;
  else if (number == 6 || number == 8)
    f1 = 5, f2 = 6, f3 = 2;
  else
    f1 = 1, f2 = 3, f3 = 0;
}

void MinMaxDontOdds::GetDontOdds(const Tables &table, const ObjectDetails *odds, const ObjectDetails *lineBet,
                                 bool dontCome) {
  // Don't-come odds belong to the number of their own box, while the other don't odds follow the
  // puck.
  const int number = dontCome ? BoxNumberOf(odds) : betsUtilities::betsCalculation::PuckValue;
  Load(number);
  const int m = OddsMultiple(table, f3);
  const int h = lineBet != nullptr ? lineBet->GetTotalChipValue() : 0;
  if (!WholeUnits(table)) {
    MinMax::Maximum = ChipMath::ToChips(std::ceil(static_cast<double>(m) * h));
    MinMax::Minimum = table.bet_min;
    return;
  }
  // For a 6 with bet_min 10, two win units of 5 are needed, so the minimum lay is 12. With m at 5
  // and a line bet of 10, the win is 50, or ten units, and the maximum lay is 60.
  MinMax::Minimum = ChipMath::ToChips(static_cast<double>(CeilDiv(table.bet_min, f1)) * f2);
  // The lay that wins m times the line bet, in whole lay units, at most the lay that wins max_odds.
  MinMax::Maximum =
      ChipMath::ToChips(static_cast<double>(f2) *
                        std::min(CeilDiv(static_cast<double>(m) * h, f1), CeilDiv(table.max_odds, f1)));
}

void MinMaxProp::GetMaximumProp(const Tables &table, const ObjectDetails *spot) {
  const std::string &name = spot->BetName;
  if (!WholeUnits(table))
    F1 = 1;
  else if (name == "HORN BET")
    F1 = 4;
  else if (BetNames::Has(name, "HORN HIGH") || BetNames::IsWorld(name))
    F1 = 5;
  else if (name == "C&E")
    F1 = 2;
  else if (name == "3 WAY CRAPS")
    F1 = 3;
  // AddingBet and RemoveBet keep the stake in multiples of this increment: with 4, a chip of 5 on
  // an empty spot becomes 8.
  MinMax::F1 = F1;
  MinMax::Minimum = F1;
  // The maximum is a multiple of the increment, so AddingBet can round a stake up to the next
  // multiple without passing it.
  MinMax::Maximum = ChipMath::ToChips(static_cast<double>(F1) * table.max_hops);
}
