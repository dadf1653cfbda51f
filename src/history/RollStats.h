#pragma once
// The roll distribution of a table, decoded under the parent name "rolls".

#include <vector>

#include "session/WireJson.h"

// One cell: how often the faces were rolled at that puck number.
struct DiceRollStats {
  int count = 0;
  float puck_number = 0;
  int dice_one = 0;
  int dice_two = 0;
};
VELMORA_WIRE_DECLARE(DiceRollStats);

struct RollStats_Main {
  std::vector<DiceRollStats> rolls;
};
VELMORA_WIRE_DECLARE(RollStats_Main);
