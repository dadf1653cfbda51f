#pragma once
// The place bets' payout rule and the win of a stake under each place schedule.

#include <string>

#include "session/Tables.h"

class Place_calculations {
public:
  static void Place_calculation();
  // The win of a stake on a number under the current table's schedule; 0 for no stake.
  static float Get_WinValue(int number, float stake);
  // One per schedule, with the factors of the number already loaded.
  static float CP25(float stake);
  static float CP11(float stake);
  static float CPNum(float stake);

  // The place schedule a table pays: its stated 25 or 11, else 11 for a crapless payout, else the value
  // as it stands (paid like 25). Both the payout and the board's labels read it.
  static int Schedule(const Tables &table);
  // The payout label of a number's box under that schedule ("11:2", "25:5", "7:6"); empty for a number
  // without a box.
  static std::string PayoutText(int number, const Tables &table);
};
