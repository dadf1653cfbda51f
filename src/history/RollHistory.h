#pragma once
// The roll history of a table, decoded under the parent name "rolls".

#include <vector>

#include "session/TableRoll.h"
#include "session/WireJson.h"

struct RollHistory {
  std::vector<Velmora::Type::TableRoll> rolls;
};
VELMORA_WIRE_DECLARE(RollHistory);

// One page of a table's roll history as the server answers it: a compact payload of rolls.
struct RollHistoryTabs_B {
  velmora::wire::Json roll_history;
  int page_size = 0;
  int page_number = 0;
};
VELMORA_WIRE_DECLARE(RollHistoryTabs_B);
