#include "bets/betsCalculation.h"

#include "bets/ObjectDetails.h"

namespace betsUtilities {

void betsCalculation::setFactorsValue(int number) {
  switch (number) {
  case 2:
  case 12:
    f1 = 5, f2 = 25, f3 = 2, f4 = 11, f5 = 1, f6 = 6;
    break;
  case 3:
  case 11:
    f1 = 5, f2 = 13, f3 = 4, f4 = 11, f5 = 1, f6 = 3;
    break;
  case 4:
  case 10:
    f1 = 5, f2 = 9, f3 = 5, f4 = 9, f5 = 1, f6 = 2;
    break;
  case 5:
  case 9:
    f1 = 5, f2 = 7, f3 = 5, f4 = 7, f5 = 2, f6 = 3;
    break;
  case 6:
  case 8:
    f1 = 6, f2 = 7, f3 = 6, f4 = 7, f5 = 5, f6 = 6;
    break;
  default:
    break;
  }
}

// LEAD SEAM: the booking of Algorithms 2 and the offers below are completed by the payout-core engineer.
void betsCalculation::UpdateResult(float result, ObjectDetails *spot) {
  if (spot == nullptr)
    return;
  if (result < 0) {
    LosingAmount += -result;
  } else {
    WinningAmount += result;
  }
  spot->BetResult = result;
}

void betsCalculation::GetbetsObjectDetail(ObjectDetails * /*spot*/) {}
void betsCalculation::GetWinObjectDetail(ObjectDetails * /*spot*/) {}
void betsCalculation::GetWinObjectDetail(ObjectDetails * /*spot*/, float /*result*/) {}
void betsCalculation::CheckInPuckDPP(ObjectDetails * /*passLine*/, ObjectDetails * /*dontPass*/) {}
platform::Routine betsCalculation::WaitForRealSeconds(float seconds) {
  co_await platform::WaitForSecondsRealtime(seconds);
}

} // namespace betsUtilities

// LEAD SEAM: completed by the payout-core engineer with the line-bet rules.
#include "bets/PasslineOdds_Calculations.h"
void PasslineOdds_Calculations::PasslineOdds_Calculation() {}
float PasslineOdds_Calculations::CPasslineRolledNumberPuckValue(float) { return 0; }
float PasslineOdds_Calculations::Get_WinValue(float, int) { return 0; }
