#pragma once
// The place bet's payout rule. So far only the win figure the house-edge panel reads, and it answers 0;
// the number payouts complete it.

class Place_calculations {
public:
  static float Get_WinValue(int /*number*/, float /*stake*/) { return 0; }
};
