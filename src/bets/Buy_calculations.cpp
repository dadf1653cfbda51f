/*
 * Works out the win of a buy bet under either commission option and settles the buy spots after a
 * roll. Get_WinValue loads the number's factors into shared state and picks the rule; both rules
 * read f5 and f6 from there, so the factors must belong to the same number.
 */
#include "bets/Buy_calculations.h"

#include <algorithm>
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

float Buy_calculations::CBuyPayout0(float stake) {
  const int f5 = betsCalculation::f5, f6 = betsCalculation::f6;
  if (f5 <= 0)
    return 0;
  // With a stake of 105, f5 of 5 and f6 of 6, x is 5, c is 5 and d is 20, so the win is 0 + (120 -
  // 5) = 115.
  const float x = std::max(std::floor(stake / 21.0f), 1.0f);
  const float c = std::max(std::floor((stake - x) / 20.0f), 1.0f);
  const float d = std::floor((stake - c) / static_cast<float>(f5));
  const float win = (c - x) + (d * static_cast<float>(f6) - x);
  return payout::ExactTable() ? win : std::trunc(win);
}

float Buy_calculations::CBuyPayout1(float stake) {
  const int f5 = betsCalculation::f5, f6 = betsCalculation::f6;
  if (f5 <= 0)
    return 0;
  if (payout::ExactTable())
    return PayoutMath::FloorCents(static_cast<double>(stake) * f6 / f5 - stake / 20.0);
  // Rounds a twentieth of the stake to the nearest whole, halves going down, and takes at least 1:
  // a stake of 30 pays 1, a stake of 31 pays 2.
  const float e = std::max(std::ceil(stake / 20.0f - 0.5f), 1.0f);
  return std::floor(stake / static_cast<float>(f5) * static_cast<float>(f6)) - e;
}

float Buy_calculations::Get_WinValue(int number, float stake) {
  betsCalculation::setFactorsValue(number);
  // Written this way round so that a NaN stake also wins 0.
  if (!(stake > 0))
    return 0;
  return BettingRules::BuyPayOutOption == 0 ? CBuyPayout0(stake) : CBuyPayout1(stake);
}

void Buy_calculations::Buy_calculation() {
  const auto roll = PayoutRoll::Current();
  if (!roll || UIManager::ins == nullptr)
    return;
  payout::SettleBoxBets(BoardData::Buy, roll->Total(), true, Get_WinValue);
}
