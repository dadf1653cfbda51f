#pragma once
// One outgoing bet while a spot builds it: its board name, rewritten for the line bets, and its stake.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "session/Bet.h"

struct BetSent {
  std::string type;
  double bet_amount = 0;

  // Sets the type from a board name; while the puck is on, the line bets carry the point
  // ("PASSLINE 6", "PASS 6 ODDS", "DP 6 ODDS", "Dont pass 6").
  void DetermineBetType(std::string_view betName);

  bool operator==(const Velmora::Type::Bet &other) const { return type == other.type; }
};

template <> struct std::hash<BetSent> {
  std::size_t operator()(const BetSent &bet) const noexcept { return std::hash<std::string>{}(bet.type); }
};
