#pragma once
// The header's rule summary: the table's minimum, maximum, odds multiples and maximum odds. The bet
// limits read the odds multiples through it.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "session/Tables.h"

class InGame_TableRules : public platform::Component {
public:
  platform::ui::Text *_min = nullptr;
  platform::ui::Text *_max = nullptr;
  platform::ui::Text *_odds = nullptr;
  platform::ui::Text *_maxOdds = nullptr;
  float min = 0;
  int max = 0;
  std::string odds;
  float maxOdds = 0;
  // The multiples of 4 and 10, 5 and 9, 6 and 8, in that order.
  std::vector<int> oddsValue;

  // Takes this table's rules; the multiples replace those of the table before.
  void Set(const Tables &table);
  // Index 0 is the multiple for 4 and 10, 1 for 5 and 9, 2 for 6 and 8; 0 outside the list.
  float GetOddValue(int index) const;
  int GetOddsAmount() const { return static_cast<int>(oddsValue.size()); }
  float GetMaxOdds() const { return maxOdds; }
};
