#pragma once
// Takes chips off a spot back to the rack, keeping the stake in whole increments and above the
// minimum, and gives back the commission that the removed chips carried.

#include "bets/BoardTypes.h"

class ObjectDetails;

class MinMax_Decreasing {
public:
  MinMax_Decreasing() = delete;

  static void RemoveBet(ObjectDetails *spot, int amount, Bet_Modifier_From source, bool playSound,
                        bool recordUndo);
  // The whole bet back to the rack, its commission with it; records no undo.
  static void TakeAllDown(ObjectDetails *spot, Bet_Modifier_From source);
};
