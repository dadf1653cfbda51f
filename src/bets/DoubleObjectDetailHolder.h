#pragma once
// One number box of a group bet: its place and buy spots and the factor applied to the chip there.

class ObjectDetails;

struct DoubleObjectDetailHolder {
  ObjectDetails *PlaceBet = nullptr;
  ObjectDetails *BuyBet = nullptr;
  bool HasBuyBet = false;
  // Applied to the chip while the 6-and-8 toggle is off; 1 means none.
  float Multiply = 1;
  int Index = 0; // the number
};
