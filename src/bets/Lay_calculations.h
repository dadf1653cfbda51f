#pragma once
// The lay bets' payout rule and the win of a lay under each commission option.

class Lay_calculations {
public:
  static void Lay_calculation();
  // The win of a lay stake (commission lying beside it) on a number under the current table's options.
  static double Get_WinValue(int number, float stake, float commission);
  // Commission paid with the bet; taken from the win at whole-unit and at exact-payout tables. The
  // factors of the number already loaded. The one-argument paid-with-the-bet form has no commission.
  static float CLayPayout0(float stake);
  static float CLayPayout0(float stake, float commission);
  static float CLayPayout11(float stake);
  static float CLayPayout10(float stake);
};
