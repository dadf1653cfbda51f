/*
 * Settles the lay bets on the boxes and prices a lay win. Lay_calculation walks the boxes with the
 * rolled total: a seven pays what Get_WinValue answers, while the box's own number takes the stake
 * and the commission. The number's factors must be loaded first, because the payout forms read f5
 * and f6 from betsCalculation's shared state.
 */
#include "bets/Lay_calculations.h"

#include <cmath>

#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "bets/ObjectDetails.h"
#include "bets/PayoutContext.h"
#include "bets/PayoutMath.h"
#include "bets/PayoutRoll.h"
#include "bets/betsCalculation.h"
#include "table/UIManager.h"

using betsUtilities::betsCalculation;

namespace {

// The wrong side wins f5 for each full f6 of the stake.
float LayGross(float stake) {
  const int f6 = betsCalculation::f6;
  if (f6 <= 0)
    return 0;
  // With f5 at 5 and f6 at 6, a stake of 20 holds three full sixes and wins 15; the last 2 win
  // nothing.
  return std::floor(stake / static_cast<float>(f6)) * static_cast<float>(betsCalculation::f5);
}

// A commission that is NaN, infinite or negative counts as none, so it cannot spoil the result.
float Commission(float commission) { return std::isfinite(commission) && commission > 0 ? commission : 0; }

} // namespace

float Lay_calculations::CLayPayout0(float stake) { return LayGross(stake); }

float Lay_calculations::CLayPayout0(float stake, float commission) {
  return LayGross(stake) - Commission(commission);
}

float Lay_calculations::CLayPayout11(float stake) {
  const float a = LayGross(stake);
  // Rounds the 5% to the nearest whole unit, halves going down: a win of 30 gives 1.5 and loses 1,
  // a win of 31 gives 1.55 and loses 2.
  return a - std::ceil(a / 20.0f - 0.5f);
}

float Lay_calculations::CLayPayout10(float stake) {
  const int f6 = betsCalculation::f6;
  if (f6 <= 0)
    return 0;
  // Paying 95% of f5 for f6 is paying 19 f5 for 20 f6.
  return PayoutMath::RatioToCents(stake, 20 * f6, 19 * betsCalculation::f5);
}

double Lay_calculations::Get_WinValue(int number, float stake, float commission) {
  betsCalculation::setFactorsValue(number);
  if (!(stake > 0))
    return 0;
  if (BettingRules::LayPayOutOption == 0)
    return CLayPayout0(stake, commission);
  return payout::ExactTable() ? CLayPayout10(stake) : CLayPayout11(stake);
}

void Lay_calculations::Lay_calculation() {
  const auto roll = PayoutRoll::Current();
  if (!roll || UIManager::ins == nullptr)
    return;
  const int n = roll->Total();
  payout::ForEachBox([n](BoardData &box, int number) {
    ObjectDetails *spot = payout::SpotAt(&box, BoardData::Lay);
    if (spot == nullptr || number == 0)
      return;
    betsCalculation::setFactorsValue(number);
    const auto s = static_cast<float>(spot->myChipValueWithoutVig);
    if (!(s > 0) || spot->Status_Controller.Is_OFF())
      return;
    const float commission = Commission(spot->VigValue);
    // Any other total books nothing, so the lay simply stands.
    if (n == 7)
      betsCalculation::UpdateResult(static_cast<float>(Get_WinValue(number, s, commission)), spot);
    else if (n == number)
      betsCalculation::UpdateResult(-(commission + s), spot);
  });
}
