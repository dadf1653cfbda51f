#pragma once
// One bet of a player at one roll: a row of the roll-detail history.

#include <string>

#include "session/WireJson.h"

struct BetTypeHistory {
  std::string type;   // the board name
  std::string result; // the server's result text
  bool is_contracted = false;
  float amount = 0; // won, or lost as a negative number; 0 for no decision
  float bet_amount = 0;
};
VELMORA_WIRE_DECLARE(BetTypeHistory);
