/*
 * Adds each bankroll change to a running total and ranks the player by his net over the starting
 * bankroll.
 */
#include "history/AIManager.h"

#include "history/RankManager.h"
#include "history/TableStart.h"

void AIManager::UpdateIt(float ChangedAmount) {
  RackBet += ChangedAmount;
  if (RankManager::ins != nullptr)
    RankManager::ins->ChangeScore(Username, RackBet - history::StartingBankroll());
}
