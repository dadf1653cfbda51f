#pragma once
// The roll history of a table, decoded under the parent name "rolls".

#include <vector>

#include "session/TableRoll.h"
#include "session/WireJson.h"

struct RollHistory {
  std::vector<Velmora::Type::TableRoll> rolls;
};
VELMORA_WIRE_DECLARE(RollHistory);
