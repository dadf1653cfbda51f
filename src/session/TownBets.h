#pragma once
// The numbers already hit toward the three town bets; a list the server has not sent stays absent.

#include <optional>
#include <vector>

#include "session/WireJson.h"

namespace Velmora::Type {

struct TownBets {
  std::optional<std::vector<int>> TOWNALL;
  std::optional<std::vector<int>> UPTOWN;
  std::optional<std::vector<int>> DOWNTOWN;
};
VELMORA_WIRE_DECLARE(TownBets);

} // namespace Velmora::Type
