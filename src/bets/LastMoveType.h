#pragma once
// The round's undo records: one change of chips, or the many changes of one board command.

#include <vector>

class ObjectDetails;

enum class LastTypeUndoMove {
  MinMaxAdd = 0,
  MinMaxRemove = 1,
  Nothing = 2,
  Betoutadd = 3,
  BetRepeat = 4,
  BetBNR = 5
};

// One bet change inside a multi-bet record.
struct MultipleBetsSaved {
  ObjectDetails *Obj = nullptr;
  float Amount = 0;
  bool AddOrDis = false; // true when the change put chips on
};

struct LastMoveType {
  LastTypeUndoMove LastType = LastTypeUndoMove::Nothing;
  ObjectDetails *ObjectD = nullptr; // none for multi-bet records
  int Amount = 0;
  std::vector<MultipleBetsSaved> _savedBets;
};
