#pragma once
// Puts chips on a spot within the working limits, moving them from the rack; buy and lay bets whose
// commission is paid up front also take their commission from the rack.

#include "bets/BoardTypes.h"

class ObjectDetails;

class MinMax_Adding {
public:
  MinMax_Adding() = delete;

  static bool AddingBet(ObjectDetails *spot, int amount, Bet_Modifier_From source, bool playSound,
                        bool recordUndo);
  // Commission mode 1 (buy) or 2 (lay), with the limits the caller has just computed.
  static bool AddingBet_Vig(ObjectDetails *spot, int amount, Bet_Modifier_From source, bool playSound,
                            bool recordUndo, int minimum, int maximum, int mode);

  // The commission a stake carries: at least 1 chip, one per 20 of what it is taken from (the stake
  // of a buy, the win of a lay).
  static int Commission(int stake, int mode, int number);
  static int CommissionBase(int stake, int mode, int number);
};
