#pragma once
// The buy bets' payout rule and the win of a buy under each commission option.

class Buy_calculations {
public:
  static void Buy_calculation();
  // The win of a total (stake and commission) on a number under the current table's options.
  static float Get_WinValue(int number, float stake);
  // Commission paid with the bet, and taken from the win; the factors of the number already loaded.
  static float CBuyPayout0(float stake);
  static float CBuyPayout1(float stake);
};
