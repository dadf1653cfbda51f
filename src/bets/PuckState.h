#pragma once
// The puck as the bet codec sees it: on while the betting rules' puck switch is on, at the point the
// payout core keeps. Without a table scene the puck is off.

#include "bets/BettingRules.h"
#include "bets/betsCalculation.h"

namespace velmora::puck {

inline bool IsOn() { return BettingRules::ins != nullptr && BettingRules::ins->puckToggle.isOn; }
inline int Point() { return betsUtilities::betsCalculation::PuckValue; }

} // namespace velmora::puck
