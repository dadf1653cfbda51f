#pragma once
// The payout rules of the line bets: pass line, don't pass and its odds, the come and don't-come bars,
// the come and don't-come bets on the numbers and the don't-come odds. The pass-line odds and the come
// odds have their own files. Each rule reads the roll, the point and its spots and books through the
// payout core.

class Passline_Calculations {
public:
  static void Passline_calculation();
};

class DontPass_Calculations {
public:
  static void DontPass_Calculation();
};

class DontPassOdds_Calculations {
public:
  static void DontPassOdds_Calculation();
};

class Come_calculations {
public:
  static void Come_calculation();
};

class ComeX_Calculations {
public:
  static void ComeX_Calculation();
};

class DontCome_Calculations {
public:
  static void DontCome_Calculation();
};

class DontComeX_Calculations {
public:
  static void DontComeX_Calculation();
};

class DontComeOdds_Calculations {
public:
  static void DontComeOdds_Calculation();
  // The wrong-side odds payout, with the factors of the number already loaded.
  static float CDontComeOdds(float stake);
};
