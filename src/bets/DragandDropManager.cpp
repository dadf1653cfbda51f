#include "bets/DragandDropManager.h"

#include <cstddef>

#include "bets/BetSounds.h"
#include "bets/BettingRules.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/UndoLastMove.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIObject.h"
#include "table/UIManager.h"

namespace {

// What a spot holds, to put it back exactly when a move cannot complete.
struct SpotBook {
  int stake = 0;
  float commission = 0;
  int total = 0;
  Bet_Status status = Bet_Status::ON;
};

SpotBook BookOf(const ObjectDetails *spot) {
  return {spot->myChipValueWithoutVig, spot->VigValue, spot->GetTotalChipValue(),
          spot->Status_Controller.Bet_Status};
}

void Restore(ObjectDetails *spot, const SpotBook &book) {
  const int change = book.total - spot->GetTotalChipValue();
  // Booked as a change from the stake it holds now, so that stake reports (the hop total) stay right.
  const int delta = book.stake - spot->myChipValueWithoutVig;
  spot->VigValue = 0;
  if (book.commission > 0) {
    spot->AddMyChipsValue(delta, static_cast<int>(book.commission), Bet_Modifier_From::Game);
    spot->VigValue = book.commission;
  } else {
    spot->AddMyChipsValue(delta, Bet_Modifier_From::Game);
    if (spot->VigImage != nullptr)
      spot->VigImage->gameObject()->SetActive(false);
  }
  spot->Status_Controller.Set_BetStatus(book.status);
  MinMax::AddDirectlyToRack(change);
}

} // namespace

bool DragandDropManager::IsOnBoard(platform::ui::Vector2 screen) {
  platform::GameObject *panel = UIManager::ins != nullptr ? UIManager::ins->GameBoardPanel : nullptr;
  const platform::ui::RectTransform *rect = panel != nullptr ? platform::ui::RectOf(panel) : nullptr;
  if (rect == nullptr)
    return true;
  // Anchors run up from the bottom; screen pixels run down from the top.
  const float x = screen.x / static_cast<float>(platform::ui::Screen::width());
  const float y = 1.0f - screen.y / static_cast<float>(platform::ui::Screen::height());
  const auto low = rect->anchorMin();
  const auto high = rect->anchorMax();
  return x > low.x && x < high.x && y > low.y && y < high.y;
}

bool DragandDropManager::MoveBet(ObjectDetails *from, ObjectDetails *to) {
  // The game-change limits below must not open a spot that is closed to the player's own chips.
  if (from == nullptr || to == nullptr || from == to || MinMax::GetMaximumBet(to) <= 0)
    return false;
  const SpotBook fromBefore = BookOf(from);
  const SpotBook toBefore = BookOf(to);
  UndoLastMove *undo = UndoLastMove::Ins;
  const std::size_t records = undo != nullptr ? undo->lastMoveType.size() : 0;

  MinMax::PutBetDown(from, true);
  // Limits as for a game change: the stake moves as it is, with no 6-and-8 rounding of a chip.
  MinMax::AddAmountChip(to, fromBefore.stake, Bet_Modifier_From::User, true, true, true, false);
  if (to->myChipValueWithoutVig - toBefore.stake == fromBefore.stake)
    return true;

  // Half a move would lose the player's bet to a refusal: both spots go back as they were.
  Restore(to, toBefore);
  Restore(from, fromBefore);
  if (undo != nullptr && undo->lastMoveType.size() > records)
    undo->lastMoveType.resize(records);
  return false;
}

void DragandDropManager::TakeBetOffBoard(ObjectDetails *spot) {
  if (spot == nullptr)
    return;
  MinMax::PutBetDown(spot, true);
  BetSounds::Play(&SoundManager::RemoveChipsClip);
}
