/*
 * Turns a group bet into one change per number box. The group's numbers select boxes from the
 * board's list, each box sizes the chip for itself, and then the chip goes to the place or buy
 * spot, or the whole stake moves between the two. Stakes are read back from the spots for each
 * decision, so a box must be finished before its result is used for the sound.
 */
#include "bets/BRStaticBetBNR.h"

#include <algorithm>
#include <cmath>

#include "bets/BetSounds.h"
#include "bets/BettingRules.h"
#include "bets/ChipMath.h"
#include "bets/DoubleObjectDetailHolder.h"
#include "bets/InGame_BetsController.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/UndoLastMove.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/CurrentTable.h"
#include "session/Tables.h"
#include "table/UIManager.h"

namespace {

// A buy bet pays its commission only from this stake on.
constexpr int kBuyFrom = 20;

int Stake(const ObjectDetails *spot) { return spot != nullptr ? spot->myChipValueWithoutVig : 0; }

// Removal has two sources: a decreasing call, or an increasing call while the board's remove
// switch is on.
bool TakingOff(bool increase) {
  return !increase || (BettingRules::ins != nullptr && BettingRules::ins->RemoveBets.isOn);
}

bool BubbleTable() {
  return GameManager::ins != nullptr && GameManager::ins->Table_Type == Table_Type::Bubble;
}

// The box under the puck is left alone while a line bet rides on that point.
bool LineBetOnPoint(int number) {
  // Puck number 0 means no point is set, so no box is held back.
  if (DiceManager::ins == nullptr || DiceManager::ins->PuckNumber == 0 ||
      DiceManager::ins->PuckNumber != number)
    return false;
  return UIManager::ins != nullptr &&
         (Stake(UIManager::ins->PassLineBar) > 0 || Stake(UIManager::ins->DontPassLineBar) > 0);
}

// A game change with the player's limits and its own undo entry in the running record. The amount is
// a stake moved between spots, so the 6-and-8 chip factor must not scale it again.
void PutOn(ObjectDetails *spot, int amount) {
  MinMax::AddAmountChip(spot, amount, Bet_Modifier_From::Game, false, true, true, true);
}

} // namespace

void BRStaticBetBNR::BetAcrossBtnClick(bool increase) {
  PlaceBets({2, 3, 4, 5, 6, 8, 9, 10, 11, 12}, increase);
}

void BRStaticBetBNR::BetInsideBtnClick(bool increase) { PlaceBets({5, 6, 8, 9}, increase); }

void BRStaticBetBNR::BetOutsideBtnClick(bool increase) {
  // Without a table record the ordinary outside numbers are used.
  const Tables *table = velmora::session::CurrentTableRecord();
  if (table != nullptr && table->crapless)
    PlaceBets({2, 3, 11, 12}, increase);
  else
    PlaceBets({4, 5, 9, 10}, increase);
}

void BRStaticBetBNR::PlaceBets(const std::vector<int> &numbers, bool increase) {
  if (BettingRules::ins == nullptr || !InGame_BetsController::Allows(Bet_Modifier_From::User))
    return;
  UndoLastMove::AsOneStep(lastMoveType, LastTypeUndoMove::BetBNR, [&] {
    bool any = false;
    for (auto &box : BettingRules::ins->betAcrossListForPlace) {
      // The loop runs over the board's boxes, not the numbers, so a number without a box is simply
      // passed over.
      if (std::find(numbers.begin(), numbers.end(), box.Index) == numbers.end() || LineBetOnPoint(box.Index))
        continue;
      // A switch returns -1, which also counts as a change here.
      if (BetOnObjectDetail(BettingRules::ChipsValue, increase, box) != 0)
        any = true;
    }
    const bool removing = TakingOff(increase);
    // One sound covers the whole group. The glow shows only when a removal changed no box; an
    // addition that changed nothing stays silent.
    if (any)
      BetSounds::Play(removing ? &SoundManager::RemoveChipsClip : &SoundManager::AddChipsClip);
    else if (removing && UIManager::ins != nullptr)
      UIManager::ins->DecreaseWithoutChipsGlowEffect();
  });
}

float BRStaticBetBNR::BetOnObjectDetail(int amount, bool increase, DoubleObjectDetailHolder &box) {
  const Tables *table = velmora::session::CurrentTableRecord();
  ObjectDetails *place = box.PlaceBet;
  if (table == nullptr || place == nullptr)
    return 0;
  const bool takingOff = TakingOff(increase);
  const bool sixAndEightLock = UIManager::ins != nullptr && UIManager::ins->Sixand8Lock;
  // The chip is held to the board's bounds so that a stake plus the chip cannot overflow.
  int a = ChipMath::ToChips(amount);
  // The minimum is applied before the factor. With a minimum of 10, an empty place spot, a chip of
  // 5 and a factor of 1.2, the chip becomes 10 and then 12; with 10 already down it stays 5 and
  // becomes 6.
  if (box.Multiply != 1 && !sixAndEightLock) {
    if (!takingOff && a + Stake(place) < table->bet_min)
      a = table->bet_min;
    a = ChipMath::ToChips(std::floor(static_cast<double>(box.Multiply) * a));
  }

  ObjectDetails *target = place;
  ObjectDetails *buy = box.BuyBet;
  const bool fiveOrNine = box.Index == 5 || box.Index == 9;
  // Boxes 5 and 9 use their buy spot only where the table allows it; otherwise the place spot
  // remains the target.
  if (box.HasBuyBet && buy != nullptr && (!fiveOrNine || table->buy5and9)) {
    const int buyStake = Stake(buy);
    const int placeStake = Stake(place);
    if (takingOff) {
      // The threshold is at least 20, and higher only if the table applies a larger minimum to buy
      // bets. At 20, a buy stake of 30 less 5 stays a buy bet, while 25 less 10 leaves 15 and must
      // switch.
      const int threshold = std::max(kBuyFrom, table->buylay_min ? table->bet_min : kBuyFrom);
      if (BubbleTable() || (buyStake >= 1 && buyStake - a >= threshold)) {
        target = buy;
      } else if (buyStake > 0) {
        // Under the buy threshold the rest of the bet is worth more as a place bet.
        const Bet_Status status = buy->Status_Controller.Bet_Status;
        TakeThisBetDown(buy);
        // A remainder below the table minimum is not placed again, so the box ends up empty.
        if (buyStake - a >= table->bet_min) {
          PutOn(place, buyStake - a);
          place->Status_Controller.Set_BetStatus(status);
        }
        // The chip is already accounted for in the moved stake; going on to the common path would
        // take it off twice.
        return -1;
      }
    } else {
      const int total = std::max(table->bet_min, placeStake + a);
      if (BubbleTable() || buyStake > 0) {
        target = buy;
      } else if (total >= kBuyFrom) {
        // The status is read before the place bet comes down and set on the buy spot, so the bet
        // keeps it through the switch. For example, 15 on place plus a chip of 5 becomes 20 on
        // buy.
        const Bet_Status status = place->Status_Controller.Bet_Status;
        if (placeStake > 0)
          TakeThisBetDown(place);
        PutOn(buy, placeStake + a);
        buy->Status_Controller.Set_BetStatus(status);
        return -1;
      }
    }
  }
  if (takingOff && Stake(target) <= 0)
    return 0;
  PlaceBetsOnIt(increase, target, a);
  return 1;
}

void BRStaticBetBNR::PlaceBetsOnIt(bool increase, ObjectDetails *spot, int amount) {
  if (increase)
    MinMax::PlaceBet(BettingRules::ins, spot, amount, Bet_Modifier_From::Game, false, true);
  else
    MinMax::RemoveAmountChip(spot, amount, Bet_Modifier_From::Game, false, true, true);
}

void BRStaticBetBNR::TakeThisBetDown(ObjectDetails *spot) {
  MinMax::RemoveAmountChip(spot, Stake(spot), Bet_Modifier_From::Game, false, true, true);
}
