/*
 * Settles the place bets on the number boxes and supplies the matching win figures and payout
 * labels. Schedule picks the factor pair for both, f3 and f4 for 11 and f1 and f2 otherwise, so
 * label and payout follow the same choice. The factors are static state, so a number's factors
 * must be loaded before its win or label is read.
 */
#include "bets/Place_calculations.h"

#include <cmath>

#include "bets/BoardData.h"
#include "bets/ObjectDetails.h"
#include "bets/PayoutContext.h"
#include "bets/PayoutMath.h"
#include "bets/PayoutRoll.h"
#include "bets/betsCalculation.h"
#include "session/CurrentTable.h"
#include "table/UIManager.h"

using betsUtilities::betsCalculation;

namespace {

// Each full unit pays p, the remainder even money; at exact tables the stake pays p for u to the cent.
float PlaceWin(float b, int u, int p) {
  if (u <= 0)
    return 0;
  if (payout::ExactTable())
    return PayoutMath::RatioToCents(b, u, p);
  // A stake of 20 at 7 for 6 has three full units and 2 left over, paying 2 + 21 = 23.
  const float a = std::floor(b / static_cast<float>(u));
  const float c = std::floor(b - a * static_cast<float>(u));
  return c + a * static_cast<float>(p);
}

bool HasBox(int number) { return number >= 2 && number <= 12 && number != 7; }

} // namespace

int Place_calculations::Schedule(const Tables &table) {
  // A stated 25 or 11 wins over the crapless flag, which only decides for other values.
  if (table.payout_schedule == 25 || table.payout_schedule == 11)
    return table.payout_schedule;
  return table.crapless_payout ? 11 : table.payout_schedule;
}

std::string Place_calculations::PayoutText(int number, const Tables &table) {
  if (!HasBox(number))
    return {};
  const betsCalculation::KeptFactors kept;
  betsCalculation::setFactorsValue(number);
  const bool eleven = Schedule(table) == 11;
  // The label puts the amount won first and the unit staked second.
  return std::to_string(eleven ? betsCalculation::f4 : betsCalculation::f2) + ":" +
         std::to_string(eleven ? betsCalculation::f3 : betsCalculation::f1);
}

float Place_calculations::CP25(float stake) {
  return PlaceWin(stake, betsCalculation::f1, betsCalculation::f2);
}
float Place_calculations::CP11(float stake) {
  return PlaceWin(stake, betsCalculation::f3, betsCalculation::f4);
}
float Place_calculations::CPNum(float stake) {
  return PlaceWin(stake, betsCalculation::f1, betsCalculation::f2);
}

float Place_calculations::Get_WinValue(int number, float stake) {
  betsCalculation::setFactorsValue(number);
  // Written as a negated comparison so that a NaN stake also returns 0.
  if (!(stake > 0))
    return 0;
  const Tables *table = velmora::session::CurrentTableRecord();
  const int schedule = table != nullptr ? Schedule(*table) : 25;
  if (schedule == 11)
    return CP11(stake);
  if (schedule == 25)
    return CP25(stake);
  return CPNum(stake);
}

void Place_calculations::Place_calculation() {
  const auto roll = PayoutRoll::Current();
  if (!roll || UIManager::ins == nullptr)
    return;
  // Get_WinValue is called with each winning box's own number and so loads that box's factors
  // itself. Passing false leaves a bet unbooked when the roll neither wins nor loses it.
  payout::SettleBoxBets(BoardData::Place, roll->Total(), false, Get_WinValue);
}
