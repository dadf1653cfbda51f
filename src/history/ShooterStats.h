#pragma once
// The shooters' statistics of a table, decoded under the parent name "shooters".

#include <string>
#include <vector>

#include "session/WireJson.h"

struct ShooterStats_New {
  int all = 0; // rolls of this shooter
  int green_11 = 0;
  int green_7 = 0;
  int green_other = 0;
  int shooter_number = 0;
  float win_loss = 0;
  float ActualPasses = 0;
};
VELMORA_WIRE_DECLARE(ShooterStats_New);

struct ShooterStats {
  std::vector<ShooterStats_New> shooters;
};
VELMORA_WIRE_DECLARE(ShooterStats);

// One page of the server's shooter list: the shooters as a compact payload.
struct ShooterStats_B {
  velmora::wire::Json shooters;
  int page_size = 0;
  int page_number = 0;
};
VELMORA_WIRE_DECLARE(ShooterStats_B);

namespace shooter_stats {
// Passes from the server's counts: the other winners, less the elevens on a crapless table.
float PassesFromServer(const ShooterStats_New &shooter, bool crapless);
// A shooters page body read whole; a body or payload that does not decode is an empty page.
ShooterStats ReadPage(const std::string &body);
} // namespace shooter_stats
