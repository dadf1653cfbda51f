#pragma once
// The payout rules of the field, the one-roll propositions, the horn family, the hops and the hardways.

class Field_Calculations {
public:
  static void Field_Calculation();
};

class AnySeven_Calculations {
public:
  static void AnySeven_Calculation();
};

class AnyCraps_Calculations {
public:
  static void AnyCraps_Calculation();
};

class CE_Calculations {
public:
  static void ce_calculation();
};

class ThreeWayCraps_Calculations {
public:
  static void ThreeWay_Calculation();
};

class Horn_Calculations {
public:
  static void Horn_Calculation();
  // One horn part: the share of the stake that wins the payout, less the share that is lost.
  static float calculateHornBet(float fraction, int way);
};

class Hop_Calculations {
public:
  static void hop_calculation();
  // The stake times the hard hop's payout when hard is 1, else times the easy hop's; 0 for no stake.
  static float Get_WinValue(float stake, int hard);
};

class HardBets_Calculations {
public:
  static void HardBets_Calculation();
  // 7 times the stake for hard 4 and 10 (die 2 or 5), else 9 times.
  static float Get_WinValue(float stake, int die);
};
