#include "bets/UndoLastMove.h"

#include "bets/BRStaticBetBNR.h"
#include "bets/BetSounds.h"
#include "bets/InGame_BetsController.h"
#include "bets/MinMax.h"
#include "bets/UIMFBet.h"
#include "session/CurrentTable.h"

void UndoLastMove::New_Round() {
  lastMoveType.clear();
  GuestRemainedUndos = GuestMaximumUndos;
}

void UndoLastMove::Add(LastTypeUndoMove kind, ObjectDetails *spot, int amount) {
  switch (OnWhatItIs) {
  case LastTypeUndoMove::MinMaxAdd:
  case LastTypeUndoMove::MinMaxRemove:
  case LastTypeUndoMove::Nothing:
    lastMoveType.push_back(LastMoveType{kind, spot, amount, {}});
    break;
  case LastTypeUndoMove::Betoutadd:
  case LastTypeUndoMove::BetBNR:
  case LastTypeUndoMove::BetRepeat: {
    // A running board command collects its changes and files them as one record when it ends.
    auto &record =
        OnWhatItIs == LastTypeUndoMove::BetRepeat ? UIMFBet::lastMoveType : BRStaticBetBNR::lastMoveType;
    record._savedBets.push_back(
        MultipleBetsSaved{spot, static_cast<float>(amount), kind == LastTypeUndoMove::MinMaxAdd});
    break;
  }
  }
}

void UndoLastMove::RepeatLastMove() {
  BetSounds::Play(&SoundManager::UndoLastMoveClip);
  // Undo is the player's own move: it waits for betting to be open, like a tap.
  if (!InGame_BetsController::Allows(Bet_Modifier_From::User))
    return;
  if (UIMFBet::ins != nullptr)
    UIMFBet::ins->CloseHopBetsClick(false);
  const Tables *table = velmora::session::CurrentTableRecord();
  const bool onePlayer = table != nullptr && table->no_of_players == "one";
  if (onePlayer && GuestRemainedUndos < 1)
    return;
  if (lastMoveType.empty() || lastMoveType.back().LastType == LastTypeUndoMove::Nothing)
    return;
  GuestRemainedUndos -= 1;
  const LastMoveType last = lastMoveType.back();
  switch (last.LastType) {
  case LastTypeUndoMove::MinMaxAdd:
    MinMax::DirectlyAddChipToIt(last.ObjectD, -last.Amount, Bet_Modifier_From::Server, true);
    break;
  case LastTypeUndoMove::MinMaxRemove:
    MinMax::DirectlyAddChipToIt(last.ObjectD, last.Amount, Bet_Modifier_From::Server, true);
    break;
  default:
    // Newest change first, so that a spot changed twice in one command comes back to where it started.
    for (auto it = last._savedBets.rbegin(); it != last._savedBets.rend(); ++it) {
      const auto &saved = *it;
      const int amount = static_cast<int>(saved.Amount);
      MinMax::DirectlyAddChipToIt(saved.Obj, saved.AddOrDis ? -amount : amount, Bet_Modifier_From::Server,
                                  false);
    }
    break;
  }
  lastMoveType.pop_back();
}
