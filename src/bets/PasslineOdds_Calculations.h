#pragma once
// The pass-line odds payout rule. So far only the win figure the house-edge panel reads, and it answers
// 0; the line-bet payouts complete it.

class PasslineOdds_Calculations {
public:
  static float Get_WinValue(float /*stake*/, int /*point*/) { return 0; }
};
