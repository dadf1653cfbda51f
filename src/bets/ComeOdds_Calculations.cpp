/*
 * Settles the come odds of each box for the current roll. Working odds lose to a 7 and win on
 * their own number, while other rolls book 0. Odds that are off book 0 on those deciding rolls
 * too, and a delayed routine then clears them.
 */
#include "bets/ComeOdds_Calculations.h"

#include "bets/BoardData.h"
#include "bets/ObjectDetails.h"
#include "bets/OddsPayout.h"
#include "bets/PayoutContext.h"
#include "bets/betsCalculation.h"
#include "table/UIManager.h"

using betsUtilities::betsCalculation;

namespace {

// Off odds win and lose nothing; they are booked 0 and come down after the roll is shown.
void BookOffAndTakeDown(ObjectDetails *odds) {
  betsCalculation::UpdateResult(0, odds);
  if (ComeOdds_Calculations::ins != nullptr)
    ComeOdds_Calculations::ins->StartRoutine(ComeOdds_Calculations::ins->getHide(odds));
}

} // namespace

void ComeOdds_Calculations::ComeOdds_Calculation() {
  const int n = payout::Roll();
  payout::ForEachBox([n](BoardData &box, int number) {
    // Loaded before any win is worked out, because CalculationOddsCome is given only the stake and
    // takes the factors from shared state.
    betsCalculation::setFactorsValue(number);
    ObjectDetails *odds = payout::SpotAt(&box, BoardData::ComeOdds);
    const int b = payout::Stake(odds);
    if (b <= 0)
      return;
    const bool off = odds->Status_Controller.Is_OFF();
    if (n == 7) {
      if (off)
        BookOffAndTakeDown(odds);
      else
        betsCalculation::UpdateResult(static_cast<float>(-b), odds);
    } else if (n != number) {
      // The history rows read BetResult from staked spots, so an undecided roll has to replace an
      // earlier amount with 0.
      odds->BetResult = 0;
      betsCalculation::EnterRollResult(odds);
    } else if (off) {
      BookOffAndTakeDown(odds);
    } else {
      betsCalculation::UpdateResult(CalculationOddsCome(static_cast<float>(b)), odds);
    }
  });
}

float ComeOdds_Calculations::CalculationOddsCome(float stake) { return payout::RightSideOdds(stake); }

platform::Routine ComeOdds_Calculations::getHide(platform::Ref<ObjectDetails> spot) {
  co_await betsCalculation::WaitForRealSeconds(3);
  // Resolved only after the wait, since the spot may have gone in the meantime.
  if (ObjectDetails *odds = spot.get())
    odds->ClearBetLater();
}
