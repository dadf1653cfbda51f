#pragma once
// The place bets' payout rule and the win of a stake under each place schedule.

class Place_calculations {
public:
  static void Place_calculation();
  // The win of a stake on a number under the current table's schedule; 0 for no stake.
  static float Get_WinValue(int number, float stake);
  // One per schedule, with the factors of the number already loaded.
  static float CP25(float stake);
  static float CP11(float stake);
  static float CPNum(float stake);
};
