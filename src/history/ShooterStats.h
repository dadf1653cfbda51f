#pragma once
// The shooters' statistics of a table, decoded under the parent name "shooters".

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
