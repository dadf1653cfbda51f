/*
 * Finds the least and the most a spot may hold and passes each change of chips on under those
 * limits. GetMinMax chooses the rule by bet name and leaves its answer in the shared Minimum and
 * Maximum, so they describe the last spot asked about. PlaceBet, AddAmountChip and
 * RemoveAmountChip reset the working values, load the limits and then call MinMax_Adding or
 * MinMax_Decreasing. That order matters: ChipValueMulti is read after the limits, so a multiplier
 * set while they are worked out counts and one from an earlier bet does not.
 */
#include "bets/MinMax.h"

#include <cmath>

#include "bets/BetNames.h"
#include "bets/BettingRules.h"
#include "bets/ChipMath.h"
#include "bets/InGame_BetsController.h"
#include "bets/MinMaxRules.h"
#include "bets/MinMax_Adding.h"
#include "bets/MinMax_Decreasing.h"
#include "bets/ObjectDetails.h"
#include "bets/UndoLastMove.h"
#include "bets/betsCalculation.h"
#include "round/GameManager.h"
#include "session/CurrentTable.h"
#include "session/Tables.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"

namespace {

// The hub's bar is preferred; the odds spot's own link is used when the hub or its field is not
// set.
ObjectDetails *HubSpot(ObjectDetails *UIManager::*field, ObjectDetails *fallback) {
  if (UIManager::ins != nullptr && UIManager::ins->*field != nullptr)
    return UIManager::ins->*field;
  return fallback;
}

int Number(const ObjectDetails *spot) { return static_cast<int>(spot->BoardID); }

} // namespace

void MinMax::GetMinMax(ObjectDetails *spot, int chipValue, Bet_Modifier_From source) {
  const Tables *table = velmora::session::CurrentTableRecord();
  if (spot == nullptr || table == nullptr) {
    // Without a table there are no limits to bet within.
    Minimum = Maximum = 0;
    return;
  }
  const std::string &name = spot->BetName;
  // A bar is known by its name or by being the very spot the hub holds, so either one is enough.
  const bool isBar =
      BetNames::IsComeBar(name) || BetNames::IsDontComeBar(name) ||
      (UIManager::ins != nullptr && (spot == UIManager::ins->ComeBar || spot == UIManager::ins->DontComeBar));
  // The first match decides, so narrow names are tested before wide ones. The come and don't-come
  // odds have to be caught before the test for names containing COME or DC, which would give such
  // an odds bet the table's plain limits.
  if (BetNames::IsPlace(name)) {
    MinMaxPlace::GetMMaxPlace(*table, Number(spot), chipValue, source);
  } else if (BetNames::IsBuy(name)) {
    MinMaxBuy::GetMaximumBuy(*table);
  } else if (BetNames::IsLay(name)) {
    MinMaxLay::GetLayBets(*table, Number(spot));
  } else if (isBar) {
    Minimum = table->bet_min;
    Maximum = table->bet_max;
  } else if (name == "PASS ODDS") {
    MinMaxDoOdds::GetMaximumOdds(*table, HubSpot(&UIManager::PassLineBar, spot->Odds),
                                 betsUtilities::betsCalculation::PuckValue);
    // Set after the call, so the table's minimum holds whatever GetMaximumOdds left in Minimum.
    Minimum = table->bet_min;
  } else if (name == "DP ODDS") {
    MinMaxDontOdds::GetDontOdds(*table, spot, HubSpot(&UIManager::DontPassLineBar, spot->Odds), false);
  } else if (BetNames::IsDontComeOdds(name)) {
    MinMaxDontOdds::GetDontOdds(*table, spot, spot->Odds, true);
  } else if (BetNames::IsComeOdds(name)) {
    MinMaxDoOdds::GetMaximumOdds(*table, spot->Odds, Number(spot));
    Minimum = table->bet_min;
  } else if (BetNames::Has(name, "COME") || BetNames::Has(name, "DC") || name == "FIELD" ||
             BetNames::Has(name, "PASSLINE") || BetNames::Has(name, "DON'T PASS")) {
    Minimum = table->bet_min;
    Maximum = table->bet_max;
  } else if (BetNames::IsHard(name) || BetNames::IsHop(name) || name == "ANY CRAPS" || name == "ANY SEVEN") {
    Minimum = 1;
    Maximum = table->max_hops;
  } else if (name == "C&E" || name == "3 WAY CRAPS" || BetNames::IsHorn(name) || BetNames::IsWorld(name)) {
    MinMaxProp::GetMaximumProp(*table, spot);
  } else if (BetNames::IsTown(name)) {
    Minimum = 1;
    // Nothing resolves a town bet at a practice table, so the player's chips are refused there.
    const bool practice = GameManager::ins != nullptr && GameManager::ins->userStatus == UserStatus::Guest;
    // PlaceBet turns a maximum of zero away. Chips from a source other than the player keep the
    // limit of 100.
    Maximum = practice && source == Bet_Modifier_From::User ? 0 : 100;
  } else {
    Minimum = 1;
    Maximum = table->bet_max;
  }
  // The table's figures are outside input: held to the chip bounds so that placement's differences
  // of stake and limit cannot overflow.
  Minimum = ChipMath::ToChips(Minimum);
  Maximum = ChipMath::ToChips(Maximum);
}

int MinMax::GetMaximumBet(ObjectDetails *spot) {
  // Besides answering, this replaces Minimum and Maximum, so limits loaded earlier for another
  // spot are gone.
  GetMinMax(spot, -1, Bet_Modifier_From::User);
  return Maximum;
}

// Works out the limit of an odds spot as if the given bet were the one behind it, instead of the
// hub's bar or the spot's own link. With no odds spot, no table or a name that is not an odds bet,
// the answer is the Maximum already in place.
int MinMax::Get_MaximumBasedOnObjHost(ObjectDetails *odds, ObjectDetails *bet) {
  const Tables *table = velmora::session::CurrentTableRecord();
  if (odds == nullptr || table == nullptr)
    return Maximum;
  const std::string &name = odds->BetName;
  if (name == "PASS ODDS")
    MinMaxDoOdds::GetMaximumOdds(*table, bet, betsUtilities::betsCalculation::PuckValue);
  else if (name == "DP ODDS")
    MinMaxDontOdds::GetDontOdds(*table, odds, bet, false);
  else if (BetNames::IsDontComeOdds(name))
    MinMaxDontOdds::GetDontOdds(*table, odds, bet, true);
  else if (BetNames::IsComeOdds(name))
    MinMaxDoOdds::GetMaximumOdds(*table, bet, Number(odds));
  return Maximum;
}

void MinMax::ResetWorking(int increment) {
  Vig = 0;
  F1 = increment;
  ChipValueMulti = 1;
}

// The overwrite flag wins when both flags are set. Only the source used for the limits changes;
// the caller's own source still goes on to the adding or removing.
Bet_Modifier_From MinMax::LimitsSource(Bet_Modifier_From source, bool SetFTo0, bool OverwriteMinMaxFromGame) {
  if (OverwriteMinMaxFromGame)
    return Bet_Modifier_From::User;
  if (SetFTo0)
    return Bet_Modifier_From::Game;
  return source;
}

bool MinMax::PlaceBet(BettingRules *rules, ObjectDetails *spot, int chipValue, Bet_Modifier_From source,
                      bool playSound, bool OverwriteMinMaxFromGame) {
  // The gate is asked as the player whatever the source, so while the player may not bet, a
  // placement by the game is refused here as well.
  if (spot == nullptr || !InGame_BetsController::Allows(Bet_Modifier_From::User))
    return false;
  ResetWorking(1);
  GetMinMax(spot, chipValue, OverwriteMinMaxFromGame ? Bet_Modifier_From::User : source);
  // Zero is what GetMinMax leaves without a table, and for the player's town bets at a practice
  // table.
  if (Maximum == 0)
    return false;
  const int amount = ChipMath::ToChips(static_cast<float>(chipValue) * ChipValueMulti);
  const bool removing = rules != nullptr && (rules->RemoveBets.isOn || rules->isRightClick);
  // Remove mode or a right click turns the same tap into taking chips off. This answers true
  // without looking at how many chips came off.
  if (amount >= 1 && removing) {
    MinMax_Decreasing::RemoveBet(spot, amount, source, playSound, true);
    return true;
  }
  return MinMax_Adding::AddingBet(spot, amount, source, playSound, true);
}

// The common opening of adding and removing. False means the limits were not touched and the
// caller must stop; true means they are loaded for this spot and ChipValueMulti is ready to be
// applied.
bool MinMax::GateAndLimits(ObjectDetails *spot, int chip, Bet_Modifier_From source, bool SetFTo0,
                           bool OverwriteMinMaxFromGame) {
  if (spot == nullptr)
    return false;
  // Only the player's own changes are refused by the gate; asking still reports the game's moves.
  const bool allowed = InGame_BetsController::Allows(source);
  if (source == Bet_Modifier_From::User && !allowed)
    return false;
  ResetWorking(0);
  GetMinMax(spot, chip, LimitsSource(source, SetFTo0, OverwriteMinMaxFromGame));
  return true;
}

bool MinMax::AddAmountChip(ObjectDetails *spot, int chip, Bet_Modifier_From source, bool playSound,
                           bool recordUndo, bool SetFTo0, bool OverwriteMinMaxFromGame) {
  if (!GateAndLimits(spot, chip, source, SetFTo0, OverwriteMinMaxFromGame))
    return false;
  // Drops a multiplier set while the limits were worked out, so the amount goes in as asked: a
  // chip of 30 under a multiplier of 2 adds 30, not 60.
  if (SetFTo0)
    ChipValueMulti = 1;
  return MinMax_Adding::AddingBet(spot, ChipMath::ToChips(static_cast<float>(chip) * ChipValueMulti), source,
                                  playSound, recordUndo);
}

bool MinMax::RemoveAmountChip(ObjectDetails *spot, int chip, Bet_Modifier_From source, bool playSound,
                              bool recordUndo, bool OverwriteMinMaxFromGame) {
  if (!GateAndLimits(spot, chip, source, false, OverwriteMinMaxFromGame))
    return false;
  MinMax_Decreasing::RemoveBet(spot, ChipMath::ToChips(static_cast<float>(chip) * ChipValueMulti), source,
                               playSound, recordUndo);
  return true;
}

// The sign picks the direction: 15 adds fifteen and -15 takes fifteen off, while zero takes the
// removing path. Neither way records an undo step.
void MinMax::DirectlyAddChipToIt(ObjectDetails *spot, int amount, Bet_Modifier_From source, bool playSound) {
  amount = ChipMath::ToChips(amount);
  if (amount > 0)
    AddAmountChip(spot, amount, source, playSound, false, false, false);
  else
    RemoveAmountChip(spot, -amount, source, playSound, false, false);
}

void MinMax::DirectlySetChipToIt(ObjectDetails *spot, int amount, Bet_Modifier_From source) {
  if (spot == nullptr || spot->myChipValueWithoutVig == amount)
    return;
  // Only the difference is moved: from 30 to 50 adds 20, from 50 to 30 removes 20. Subtracting in
  // double keeps two distant whole numbers from overflowing before ToChips bounds the result.
  DirectlyAddChipToIt(spot, ChipMath::ToChips(static_cast<double>(amount) - spot->myChipValueWithoutVig),
                      source, false);
}

void MinMax::PutBetDown(ObjectDetails *spot, bool recordUndo) {
  if (GameManager::ins != nullptr)
    GameManager::ins->UserInteracted(UserRequest::ClickedOnBets);
  if (spot == nullptr)
    return;
  // Read before the take-down, because the undo record needs the stake that stood there. A stake
  // of 40 is recorded as -40, and an empty spot leaves no record.
  const int stake = spot->myChipValueWithoutVig;
  MinMax_Decreasing::TakeAllDown(spot, Bet_Modifier_From::Game);
  // Undo puts the stake back through the limits, which charge its commission again.
  if (recordUndo && UndoLastMove::Ins != nullptr && stake > 0)
    UndoLastMove::Ins->Add(LastTypeUndoMove::MinMaxAdd, spot, -stake);
}

void MinMax::AddDirectlyToRack(int amount) {
  // Goes straight to the player's statistics, without the gate, the limits or an undo record.
  if (UIManager::ins != nullptr && UIManager::ins->GameStatistic != nullptr)
    UIManager::ins->GameStatistic->ModifyBets(amount);
}

int MinMax::WholeRack() {
  if (UIManager::ins == nullptr || UIManager::ins->GameStatistic == nullptr)
    return 0;
  const InGame_PlayerStatistics *stats = UIManager::ins->GameStatistic;
  // The chips on the table together stay within the board's bound, so their count cannot overflow.
  const double room = ChipMath::kLimit - stats->getBets();
  // The fraction of the rack is dropped before the room is applied: a rack of 250.75 gives 250, or
  // 100 when only 100 more chips fit. If the rack is not a number, fmin answers the room instead.
  return ChipMath::ToChips(std::fmin(std::floor(static_cast<double>(stats->myRack)), room));
}
