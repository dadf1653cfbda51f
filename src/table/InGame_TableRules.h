#pragma once
// The table screen's rules bar. So far only the odds multiples the bet limits read; the table screen
// completes it.

#include <algorithm>

#include "platform/scene/Component.h"
#include "session/Tables.h"

class InGame_TableRules : public platform::Component {
public:
  // Index 0 is the multiple for 4 and 10, 1 for 5 and 9, 2 for 6 and 8.
  int GetOddValue(int index) const {
    switch (index) {
    case 0:
      return x_odds_410_;
    case 1:
      return x_odds_59_;
    case 2:
      return xOdds68_;
    default:
      return 0;
    }
  }

  void Set(const Tables &table) {
    x_odds_410_ = table.x_odds_410;
    x_odds_59_ = table.x_odds_59;
    xOdds68_ = table.xOdds68;
    maxOdds = static_cast<float>(std::max({table.max_odds, x_odds_410_, x_odds_59_, xOdds68_}));
  }

  float maxOdds = 0;

private:
  int x_odds_410_ = 0;
  int x_odds_59_ = 0;
  int xOdds68_ = 0;
};
