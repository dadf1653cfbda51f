#pragma once
// The single entry of every chip change on a bet spot, with the spot's working limits: who may change
// it now, how much it may hold, and the commission of buy and lay bets paid when the bet is made.

#include "bets/BoardTypes.h"

class BettingRules;
class ObjectDetails;

class MinMax {
public:
  MinMax() = delete;

  // The working limits, written right before each placement.
  static inline int Minimum = 0;
  static inline int Maximum = 0;
  static inline int F1 = 1; // the bet increment; 0 or 1 means none
  // 0 none at placement, 1 buy paid up front, 2 lay paid up front, 3 a lay cut down to the rack.
  static inline int Vig = 0;
  static inline float ChipValueMulti = 1;

  // Chip value -1 means no particular chip.
  static void GetMinMax(ObjectDetails *spot, int chipValue, Bet_Modifier_From source);
  static int GetMaximumBet(ObjectDetails *spot);
  // The largest odds the odds spot may hold against the given bet now.
  static int Get_MaximumBasedOnObjHost(ObjectDetails *odds, ObjectDetails *bet);

  // The tap: always gated as the player's change.
  static bool PlaceBet(BettingRules *rules, ObjectDetails *spot, int chipValue, Bet_Modifier_From source,
                       bool playSound, bool OverwriteMinMaxFromGame);
  static bool AddAmountChip(ObjectDetails *spot, int chip, Bet_Modifier_From source, bool playSound,
                            bool recordUndo, bool SetFTo0, bool OverwriteMinMaxFromGame);
  static bool RemoveAmountChip(ObjectDetails *spot, int chip, Bet_Modifier_From source, bool playSound,
                               bool recordUndo, bool OverwriteMinMaxFromGame);
  static void DirectlyAddChipToIt(ObjectDetails *spot, int amount, Bet_Modifier_From source, bool playSound);
  static void DirectlySetChipToIt(ObjectDetails *spot, int amount, Bet_Modifier_From source);
  static void PutBetDown(ObjectDetails *spot, bool recordUndo);
  // A negative amount gives chips back to the rack.
  static void AddDirectlyToRack(int amount);
  // The whole part of the player's rack; 0 without header statistics.
  static int WholeRack();

private:
  static void ResetWorking(int increment);
  // Asks the gate, then fills the working limits for the change; false when the change may not go on.
  static bool GateAndLimits(ObjectDetails *spot, int chip, Bet_Modifier_From source, bool SetFTo0,
                            bool OverwriteMinMaxFromGame);
  static Bet_Modifier_From LimitsSource(Bet_Modifier_From source, bool SetFTo0, bool OverwriteMinMaxFromGame);
};
