#pragma once
// The payout rules of the field, the one-roll propositions, the horn family, the hops and the hardways.
// Each Result is what the rule books for one roll under the current table's options, so a figure
// computed over the dice outcomes and the payout can never disagree.

class Field_Calculations {
public:
  static void Field_Calculation();
  static float Result(float b, int d1, int d2);
};

class AnySeven_Calculations {
public:
  static void AnySeven_Calculation();
  static float Result(float b, int d1, int d2);
};

class AnyCraps_Calculations {
public:
  static void AnyCraps_Calculation();
  static float Result(float b, int d1, int d2);
};

class CE_Calculations {
public:
  static void ce_calculation();
  static float Result(float b, int d1, int d2);
};

class ThreeWayCraps_Calculations {
public:
  static void ThreeWay_Calculation();
  static float Result(float b, int d1, int d2);
};

enum class HornKind { Horn, High2, High3, High11, High12, World };

class Horn_Calculations {
public:
  static void Horn_Calculation();
  // One horn part for a stake of one unit: the share that wins the payout, less the share that is lost.
  static float calculateHornBet(float fraction, int way);
  // The same part of a stake b.
  static float calculateHornBet(float b, float fraction, float way);
  static float Result(HornKind kind, float b, int d1, int d2);
};

class Hop_Calculations {
public:
  static void hop_calculation();
  // The stake times the hard hop's payout when hard is 1, else times the easy hop's; 0 for no stake.
  static float Get_WinValue(float stake, int hard);
  // A hop on the faces face1-face2.
  static float Result(int face1, int face2, float b, int d1, int d2);
};

class HardBets_Calculations {
public:
  static void HardBets_Calculation();
  // 7 times the stake for hard 4 and 10 (die 2 or 5), else 9 times.
  static float Get_WinValue(float stake, int die);
  // A hardway on the faces face1-face2; an OFF one is booked 0 whatever the roll.
  static float Result(int face1, int face2, float b, int d1, int d2, bool off);
};
