#pragma once
// The amounts the dealer-help win panels offer, as pure functions of the bet as it stands: how far to
// press a place or buy bet, what to add to a hardway or hop, how much odds to take or lay. Amounts are
// whole chips; the bet board applies its own limits when the change is made.

namespace win_panels {

// The three press choices of a place or buy win.
enum class Press { Half = 2, Full = 3, Up = 4 };

struct PlaceBet {
  int roll = 0;  // the number that won
  int stake = 0; // chips without commission
  int total = 0; // chips with commission
  int win = 0;
  int maximum = 0; // 0 or less: no cap
  int rack = 0;
  bool craplessPayout = false; // a crapless table paying its own place odds on 2, 3, 11 and 12
};

struct BuyBet {
  int stake = 0;
  int win = 0;
  int maximum = 0;
};

// What a choice comes to: the stake aimed at and the chips to add for it (zero or negative when the
// cap or the rack stops the press).
struct PressResult {
  int target = 0;
  int amount = 0;
};

// The unit a place press moves in: 6 on 6 and 8, 5 otherwise; 2 on 2 and 12 and 4 on 3 and 11 when the
// crapless table pays its own odds there.
int CalculateXPlaceBuy(int roll, bool craplessPayout);
PressResult PlaceXCalculation(Press choice, const PlaceBet &bet);
PressResult BuyXCalculation(Press choice, const BuyBet &bet);

// The increases of a press on their own: half, full, and press up (one more from 200 on).
int IncreaseAmount2(int unit, int win);
int IncreaseAmount3(int unit, int win);
int IncreaseAmount4(int unit, int win, int value);

// Hardways and hops step by 1 below 5, 5 below 25, 25 below 100, else 100.
int StepUnit(int stake);
// "Up": one step, or what is left under the maximum.
int Hard2Calculation(int stake, int maximum);
// "All Up" as the label shows it: one step, or what is left under the table's hop limit.
int Hard3Calculation(int stake, int maxHops);
// What "All Up" gives one hardway: one step of the winning bet, never past that hardway's own maximum.
int AllUpShare(int unit, int stake, int maximum);
// "Parlay to": the win, or what is left under the maximum.
int Hard4Calculation(int stake, int win, int maximum);
// "Up 1" on a hop.
int HopUpCalculation(int stake, int total, int maximum);
// "Parlay" on a hop.
int HopParlayCalculation(int total, int win, int maximum);
// The line bets' "Parlay": the stake again, or what is left under the maximum.
int ParlayCalculation(int stake, int maximum);

// The lay pair (b, c) of a point: lay b to win c.
struct LayPair {
  int b = 1;
  int c = 2;
};
LayPair LayPairOf(int point);
// Right-side odds: multiple x base, one more when that is odd on 5 or 9 (pass line only).
int TakeOddsTarget(int multiple, int base, int point, bool evenOnFiveAndNine);
// Wrong-side odds: multiple x base, on whole-payout tables raised to a whole number of lay pairs.
int LayOddsTarget(int multiple, int base, int point, bool payoutWhole);

} // namespace win_panels
