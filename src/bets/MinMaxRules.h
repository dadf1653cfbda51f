#pragma once
// The limit rules of the bet families: place, buy, lay, line odds, don't odds and the multi-part
// propositions. Each writes its part of the working limits of MinMax.

#include "bets/BoardTypes.h"

class ObjectDetails;
struct Tables;

class MinMaxPlace {
public:
  static void GetMMaxPlace(const Tables &table, int number, int chipValue, Bet_Modifier_From source);
};

class MinMaxBuy {
public:
  static void GetMaximumBuy(const Tables &table);
};

// The lay units of a number: win units, lay units and their ratio.
class MinMaxLay {
public:
  static inline float f1 = 1;
  static inline float f2 = 1;
  static inline float f3 = 1;
  static void Load(int number);
  static void GetLayBets(const Tables &table, int number);
};

class MinMaxDoOdds {
public:
  static void GetMaximumOdds(const Tables &table, const ObjectDetails *lineBet, int number);
};

class MinMaxDontOdds {
public:
  static inline int f1 = 1;
  static inline int f2 = 1;
  static inline int f3 = 0; // index of the table's odds multiple
  // A 7 or a number outside 2..12 keeps the previous values.
  static void Load(int number);
  static void GetDontOdds(const Tables &table, const ObjectDetails *odds, const ObjectDetails *lineBet,
                          bool dontCome);
};

class MinMaxProp {
public:
  static inline int F1 = 1; // the unit count of a multi-part proposition
  static void GetMaximumProp(const Tables &table, const ObjectDetails *spot);
};
