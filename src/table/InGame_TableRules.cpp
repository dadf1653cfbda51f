/*
 * Copies a table's limits and odds into the header and keeps the multiples for GetOddValue.
 */
#include "table/InGame_TableRules.h"

#include <algorithm>

#include "platform/core/NumberFormat.h"

void InGame_TableRules::Set(const Tables &table) {
  oddsValue = {table.x_odds_410, table.x_odds_59, table.xOdds68};
  min = static_cast<float>(table.bet_min);
  max = table.bet_max;
  // Equal multiples collapse to one figure: 3, 3, 3 reads "3x", while 3, 4, 5 reads "3-4-5x".
  const bool same = oddsValue[0] == oddsValue[1] && oddsValue[1] == oddsValue[2];
  odds = same ? std::to_string(oddsValue[0]) + "x"
              : std::to_string(oddsValue[0]) + "-" + std::to_string(oddsValue[1]) + "-" +
                    std::to_string(oddsValue[2]) + "x";
  // The maximum never falls below the largest multiple: max_odds 2 with multiples 3, 4, 5 gives 5.
  maxOdds = static_cast<float>(std::max(table.max_odds, *std::max_element(oddsValue.begin(), oddsValue.end())));
  if (_min != nullptr)
    _min->text = platform::FormatNumber(min, "N0");
  if (_max != nullptr)
    _max->text = platform::FormatNumber(max, "N0");
  if (_odds != nullptr)
    _odds->text = odds;
  if (_maxOdds != nullptr)
    _maxOdds->text = platform::FormatNumber(maxOdds, "N0");
}

float InGame_TableRules::GetOddValue(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= oddsValue.size())
    return 0;
  return static_cast<float>(oddsValue[static_cast<std::size_t>(index)]);
}
