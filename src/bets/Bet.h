#pragma once
// One bet of the player in board names: what the repeat of last round's bets carries. Not the wire
// record of the same short name.

#include <string>

struct Bet {
  std::string bet_type; // a board name
  float amount = 0;
  float result = 0;
};
