#pragma once
// The pass-line odds payout rule and the right-side odds win of a stake.

class PasslineOdds_Calculations {
public:
  static void PasslineOdds_Calculation();
  // The right-side odds payout, with the factors of the number already loaded.
  static float CPasslineRolledNumberPuckValue(float stake);
  // 0 for no stake; otherwise the odds win of the stake at that point.
  static float Get_WinValue(float stake, int point);
};
