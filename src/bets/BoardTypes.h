#pragma once
// The board's vocabulary that every bet rule shares: a spot's status, who changes a bet, and the area
// of the board a spot belongs to. The values are fixed; the number boxes carry their number.

enum class Bet_Status { ON = 0, OFF = 1, Dark = 2, Contracted = 3, WIN = 4, LOCKED = 5 };

enum class Bet_Modifier_From { Game = 0, User = 1, Server = 2 };

enum class Board_ID {
  Two = 2,
  Three = 3,
  Four = 4,
  Five = 5,
  Six = 6,
  Eight = 8,
  Nine = 9,
  Ten = 10,
  Eleven = 11,
  Twelve = 12,
  HopTab = 13,
  HardWays = 14,
  Passline = 15,
  DP = 16,
};
