#pragma once
// The lay bet's payout rule. So far only the win figure the house-edge panel reads, and it answers 0;
// the number payouts complete it.

class Lay_calculations {
public:
  static double Get_WinValue(int /*number*/, float /*stake*/, float /*commission*/) { return 0; }
};
