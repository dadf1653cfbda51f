#pragma once
// The server's bet record in acknowledgements, round results and bet histories, in server bet types.

#include <string>

#include "session/WireJson.h"

namespace Velmora::Type {

struct BetDataWithEverything {
  std::string result;   // "W" or "L" in round results
  std::string bet_type; // the server's spelling ("PASSLINE", "DCODDS", "Any Seven")
  float amount = 0;     // won or lost
  float bet_amount = 0; // the stake
  int place_number = 0;
  int place_number2 = 0; // the second die of a hop or hard-way bet
  bool is_contracted = false;
};
VELMORA_WIRE_DECLARE(BetDataWithEverything);

} // namespace Velmora::Type
