#pragma once
// The odds payouts of a stake under the loaded factors: the right side wins f6 for each f5, the wrong
// side f5 for each f6. Whole-unit tables pay the remainder of the right side even money and nothing for
// the wrong side's remainder; exact-payout tables pay to the cent.

#include <cmath>

#include "bets/PayoutContext.h"
#include "bets/PayoutMath.h"
#include "bets/betsCalculation.h"

namespace payout {

inline float RightSideOdds(float stake) {
  using betsUtilities::betsCalculation;
  const int per = betsCalculation::f5, pays = betsCalculation::f6;
  if (per <= 0) // no factors loaded yet
    return 0;
  if (ExactTable())
    return PayoutMath::RatioToCents(stake, per, pays);
  const float blocks = std::floor(stake / static_cast<float>(per));
  return stake - blocks * static_cast<float>(per) + blocks * static_cast<float>(pays);
}

inline float WrongSideOdds(float stake) {
  using betsUtilities::betsCalculation;
  const int per = betsCalculation::f6, pays = betsCalculation::f5;
  if (per <= 0)
    return 0;
  if (ExactTable())
    return PayoutMath::RatioToCents(stake, per, pays);
  return std::floor(stake / static_cast<float>(per)) * static_cast<float>(pays);
}

} // namespace payout
