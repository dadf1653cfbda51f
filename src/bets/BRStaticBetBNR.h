#pragma once
// The group bets across, inside and outside. So far only the undo record a running group bet collects
// its changes into; the board commands complete it.

#include "bets/LastMoveType.h"

class BRStaticBetBNR {
public:
  static inline LastMoveType lastMoveType;
};
