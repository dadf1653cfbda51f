/*
 * Stores a board name as the bet's type and, only while the puck is on, rewrites four exact names
 * to include the point.
 */
#include "session/BetSent.h"

#include "bets/PuckState.h"

void BetSent::DetermineBetType(std::string_view betName) {
  type = std::string(betName);
  if (!velmora::puck::IsOn())
    return;
  const std::string p = std::to_string(velmora::puck::Point());
  if (betName == "PASSLINE")
    type = "PASSLINE " + p;
  else if (betName == "PASS ODDS")
    type = "PASS " + p + " ODDS";
  else if (betName == "DP ODDS")
    type = "DP " + p + " ODDS";
  else if (betName == "DON'T PASS")
    type = "Dont pass " + p;
}
