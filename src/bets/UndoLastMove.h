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

  // Runs a board command as one undo step: `record` starts as a fresh record of `kind`, collects the
  // changes `work` makes and is filed when it holds any. Without an undo stack the work still runs.
  template <class Work> static void AsOneStep(LastMoveType &record, LastTypeUndoMove kind, Work work);
};

template <class Work> void UndoLastMove::AsOneStep(LastMoveType &record, LastTypeUndoMove kind, Work work) {
  record = LastMoveType{kind, nullptr, 0, {}};
  if (Ins != nullptr)
    Ins->OnWhatItIs = kind;
  work();
  if (Ins != nullptr) {
    Ins->OnWhatItIs = LastTypeUndoMove::Nothing;
    if (!record._savedBets.empty())
      Ins->lastMoveType.push_back(record);
  }
  record = {};
}
