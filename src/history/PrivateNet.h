#pragma once
// A private table player's net at a past roll: his bankroll then, less the starting bankroll and what
// his rebuys added. A rebuy adds the table's rebuy size (`rebuys_amount`, as the leaderboard's buy-in
// counts it), not another starting bankroll. Only the current rebuy count is known, so a roll from
// before a rebuy is charged for it too.

#include "session/Tables.h"

inline float PrivateNetAtRoll(float bankroll, const Tables &table, int rebuysDone) {
  return bankroll - table.starting_bankroll -
         static_cast<float>(rebuysDone > 0 ? rebuysDone : 0) * static_cast<float>(table.rebuys_amount);
}
