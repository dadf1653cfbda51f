/*
 * Settles the pass-line odds spot for the current roll and works out the same win for any stake
 * and point. Both paths load the number's factors first, because the shared formula reads them
 * from static state.
 */
#include "bets/PasslineOdds_Calculations.h"

#include "bets/ObjectDetails.h"
#include "bets/OddsPayout.h"
#include "bets/PayoutContext.h"
#include "bets/betsCalculation.h"
#include "table/UIManager.h"

using betsUtilities::betsCalculation;

void PasslineOdds_Calculations::PasslineOdds_Calculation() {
  const int roll = payout::Roll();
  betsCalculation::setFactorsValue(roll);
  ObjectDetails *odds = UIManager::ins != nullptr ? UIManager::ins->PassLineOdds : nullptr;
  const int stake = payout::Stake(odds);
  if (stake <= 0)
    return;
  // A seven loses the whole stake and the puck's number wins; every other roll books 0 for a
  // staked spot.
  if (roll == 7)
    betsCalculation::UpdateResult(static_cast<float>(-stake), odds);
  else if (roll == betsCalculation::PuckValue)
    betsCalculation::UpdateResult(CPasslineRolledNumberPuckValue(static_cast<float>(stake)), odds);
  else
    betsCalculation::UpdateResult(0, odds);
}

// With f5 at 5 and f6 at 6, a stake of 12 at a whole-unit table pays 2 + 12 = 14.
float PasslineOdds_Calculations::CPasslineRolledNumberPuckValue(float stake) {
  return payout::RightSideOdds(stake);
}

float PasslineOdds_Calculations::Get_WinValue(float stake, int point) {
  if (stake <= 0)
    return 0;
  betsCalculation::setFactorsValue(point);
  return CPasslineRolledNumberPuckValue(stake);
}
