#pragma once
// Bets in board names on the wire: a standing bet, and one resolved bet of a round.

#include <cstddef>
#include <functional>
#include <string>

#include "session/WireJson.h"

namespace Velmora::Type {

// Two bets are the same bet when they name the same spot, whatever their stakes.
struct Bet {
  std::string type; // the board name
  double amount = 0;
  bool is_contract = false;

  bool operator==(const Bet &other) const { return type == other.type; }
};
VELMORA_WIRE_DECLARE(Bet);

struct BetsResult {
  std::string type;      // the board name
  double amount = 0;     // won (positive) or lost (negative)
  double bet_amount = 0; // the stake left on the spot
  std::string result;    // "W" won, "L" lost
  bool is_contract = false;
};
VELMORA_WIRE_DECLARE(BetsResult);

} // namespace Velmora::Type

template <> struct std::hash<Velmora::Type::Bet> {
  std::size_t operator()(const Velmora::Type::Bet &bet) const noexcept {
    return std::hash<std::string>{}(bet.type);
  }
};
