#pragma once
// One player's bets and result at one roll. So far only what the practice table writes; the roll-detail
// history completes it.

#include <vector>

#include "bets/BetTypeHistory.h"

struct PlayersHistoryAPI {
  std::vector<BetTypeHistory> bet_result;
  float bankroll_changes = 0;
};
