#pragma once
// One roll of a table: in round results, in the decoded roll history, and built locally at practice tables.

#include <string>

#include "session/WireJson.h"

namespace Velmora::Type {

struct TableRoll {
  int dice_one = 0;
  int dice_two = 0;
  int puck_number = 0; // the point before the roll, 0 while the puck is off
  int shooter_number = 0;
  int roll_number = 0;
  double bankroll_change = 0;
  std::string color; // "RR" seven-out, "G" winner, "W", "R" come-out craps, "B" point set
};
VELMORA_WIRE_DECLARE(TableRoll);

} // namespace Velmora::Type
