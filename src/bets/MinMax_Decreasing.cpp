#include "bets/MinMax_Decreasing.h"

#include <algorithm>

#include "bets/BetSounds.h"
#include "bets/BettingRules.h"
#include "bets/MinMax.h"
#include "bets/MinMax_Adding.h"
#include "bets/ObjectDetails.h"
#include "bets/UndoLastMove.h"
#include "table/UIManager.h"

void MinMax_Decreasing::RemoveBet(ObjectDetails *spot, int amount, Bet_Modifier_From source, bool playSound,
                                  bool recordUndo) {
  const int m = MinMax::Minimum;
  const int k = MinMax::F1;
  const int mode = MinMax::Vig;
  auto &holder = spot->Status_Controller;
  const int S = spot->myChipValueWithoutVig;
  const bool user = source == Bet_Modifier_From::User;

  if (user && holder.Is_OFF()) {
    holder.Set_BetStatus(Bet_Status::ON);
    return;
  }
  const bool rightClick = BettingRules::ins != nullptr && BettingRules::ins->isRightClick;
  if (S <= 0 && !rightClick && playSound) {
    BetSounds::Play(&SoundManager::DecreaseWithoutChipsClip);
    if (UIManager::ins != nullptr)
      UIManager::ins->DecreaseWithoutChipsGlowEffect();
    return;
  }
  if (user && !holder.Can_Decrease())
    return;

  // Taking off a negative amount would put chips on the spot that the rack never paid for.
  if (amount < 0)
    return;
  // Without a minimum the game's take-off clears a bet it would leave smaller than the amount; the
  // server's amounts (undo above all) are exact and take off just that.
  const bool exact = user || source == Bet_Modifier_From::Server;
  const int threshold = (exact || m != 0) ? m : amount;
  if (S <= 0 || S - amount < threshold) {
    // Undo puts the stake back and charges the commission again.
    TakeAllDown(spot, source);
    if (recordUndo && UndoLastMove::Ins != nullptr && S > 0)
      UndoLastMove::Ins->Add(LastTypeUndoMove::MinMaxRemove, spot, S);
  } else {
    int r = (S < k && k >= 1) ? k : amount;
    if (k >= 2)
      r += ((S - r) % k + k) % k;
    r = std::min(r, S);
    int given = 0;
    if (mode != 0) {
      // The chips left keep the commission of their own stake; the rest of what was charged comes back.
      const int charged = spot->GetTotalChipValue() - spot->myChipValueWithoutVig;
      const int kept = std::min(
          MinMax_Adding::Commission(S - r, mode == 3 ? 2 : mode, static_cast<int>(spot->BoardID)), charged);
      given = charged - kept;
      spot->AddMyChipsValue(-r, kept, source);
    } else {
      spot->AddMyChipsValue(-r, source);
    }
    if (recordUndo && UndoLastMove::Ins != nullptr)
      UndoLastMove::Ins->Add(LastTypeUndoMove::MinMaxRemove, spot, r);
    MinMax::AddDirectlyToRack(-(r + given));
  }
  if (user && playSound)
    BetSounds::Play(&SoundManager::RemoveChipsClip);
}

void MinMax_Decreasing::TakeAllDown(ObjectDetails *spot, Bet_Modifier_From source) {
  const int total = spot->GetTotalChipValue();
  spot->VigValue = 0;
  spot->AddMyChipsValue(-total, source);
  MinMax::AddDirectlyToRack(-total);
}
