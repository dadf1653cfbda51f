#pragma once
// The payout core. So far only the current point it keeps for the whole process; the payout rules come
// with the bet board.

namespace betsUtilities {

class betsCalculation {
public:
  static inline int PuckValue = 0; // the current point, 0 while the puck is off
};

} // namespace betsUtilities
