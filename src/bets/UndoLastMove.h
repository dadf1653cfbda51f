#pragma once
// The round's undo stack: every change of chips the player made since betting opened, newest last,
// and the one-press undo of the newest. Undone changes go back through placement as the server's.

#include <vector>

#include "bets/LastMoveType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class UndoLastMove : public platform::Component {
public:
  static inline UndoLastMove *Ins = nullptr;

  void Awake() override {
    platform::ClaimInstance(Ins, this, platform::InstancePolicy::DuplicateDestroysItself);
  }

  // Which collector receives changes now: each its own record (0 to 2), or a running board command's.
  LastTypeUndoMove OnWhatItIs = LastTypeUndoMove::Nothing;
  std::vector<LastMoveType> lastMoveType;
  int GuestMaximumUndos = 1;
  int GuestRemainedUndos = 0;

  void New_Round();
  void Add(LastTypeUndoMove kind, ObjectDetails *spot, int amount);
  // The undo button.
  void RepeatLastMove();
};
