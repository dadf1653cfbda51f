#pragma once
// The group bets across, inside and outside: the selected chip placed on (or taken off) a set of number
// boxes, each box switching between its place and buy spots by the table's buy thresholds. Each group
// bet is one undo step.

#include <vector>

#include "bets/LastMoveType.h"

struct DoubleObjectDetailHolder;
class ObjectDetails;

class BRStaticBetBNR {
public:
  BRStaticBetBNR() = delete;

  // The undo record of the group bet being made.
  static inline LastMoveType lastMoveType;

  static void BetAcrossBtnClick(bool increase);
  static void BetInsideBtnClick(bool increase);
  static void BetOutsideBtnClick(bool increase);

  static void PlaceBets(const std::vector<int> &numbers, bool increase);
  // 1 done, 0 nothing to do, -1 the box switched between its place and buy spots.
  static float BetOnObjectDetail(int amount, bool increase, DoubleObjectDetailHolder &box);
  static void PlaceBetsOnIt(bool increase, ObjectDetails *spot, int amount);
  static void TakeThisBetDown(ObjectDetails *spot);
};
