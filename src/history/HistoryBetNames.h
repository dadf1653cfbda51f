#pragma once
// The small history layout has one spot for each line bet and its odds, where the board's names carry
// the puck number ("PASSLINE 6"): a history row's name becomes the small layout's spot name.

#include <string>
#include <string_view>

namespace history_bets {

inline std::string SpotName(std::string name) {
  const auto has = [&name](std::string_view part) { return name.find(part) != std::string::npos; };
  if (has("PASSLINE") && !has("ODDS"))
    name = "PASSLINE";
  if (has("PASS") && has("ODDS"))
    name = "PASS ODDS";
  if (has("DP") && has("ODDS"))
    name = "DP ODDS";
  if (has("DONT PASS"))
    name = "DON'T PASS";
  return name;
}

} // namespace history_bets
