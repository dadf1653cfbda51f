/*
 * Resolves a roll by running the payout rules one after another and then writing the player's
 * history rows. The rules and the rows meet in the spots' BetResult, so the rows have to come
 * last, when the bets are settled.
 */
#include "bets/CommonPayouts.h"

#include "bets/Buy_calculations.h"
#include "bets/ComeOdds_Calculations.h"
#include "bets/Lay_calculations.h"
#include "bets/LineBetRules.h"
#include "bets/ObjectDetails.h"
#include "bets/PasslineOdds_Calculations.h"
#include "bets/Place_calculations.h"
#include "bets/PropositionRules.h"
#include "bets/betsCalculation.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"

void CommonPayouts::GetCommonPayOut() {
  // Emptied before the first rule runs, so results of the roll before do not mix with this one's.
  if (DiceManager::ins != nullptr)
    DiceManager::ins->RollResults.clear();

  ComeX_Calculations::ComeX_Calculation();
  ComeOdds_Calculations::ComeOdds_Calculation();
  Come_calculations::Come_calculation();
  // The crapless layout has no don't side, so these rules are skipped there; the lay bets further
  // down are settled on both layouts.
  if (!betsUtilities::betsCalculation::isCrapless) {
    DontPass_Calculations::DontPass_Calculation();
    DontPassOdds_Calculations::DontPassOdds_Calculation();
    DontComeX_Calculations::DontComeX_Calculation();
    DontComeOdds_Calculations::DontComeOdds_Calculation();
    DontCome_Calculations::DontCome_Calculation();
  }
  Field_Calculations::Field_Calculation();
  AnySeven_Calculations::AnySeven_Calculation();
  AnyCraps_Calculations::AnyCraps_Calculation();
  Horn_Calculations::Horn_Calculation();
  CE_Calculations::ce_calculation();
  ThreeWayCraps_Calculations::ThreeWay_Calculation();
  Hop_Calculations::hop_calculation();
  HardBets_Calculations::HardBets_Calculation();
  Buy_calculations::Buy_calculation();
  Place_calculations::Place_calculation();
  Lay_calculations::Lay_calculation();
  Passline_Calculations::Passline_calculation();
  PasslineOdds_Calculations::PasslineOdds_Calculation();

  WriteHistoryRows();
}

void CommonPayouts::WriteHistoryRows() {
  if (DiceManager::ins == nullptr || GameManager::ins == nullptr)
    return;
  // Clearing keeps the vector's room for the next roll.
  staked_.clear();
  for (const ObjectDetails *spot : DiceManager::ins->objs) {
    if (spot == nullptr)
      continue;
    const int total = spot->ChipTotal();
    // A bet that is off gets no row, even with chips on it.
    if (total > 0 && !spot->Status_Controller.Is_OFF())
      staked_.emplace_back(spot, total);
  }
  PlayersHistoryAPI &entry = DiceManager::ins->LastHistoryAPI[GameManager::ins->Get_UserScreenName()];
  // The staked spots were gathered first so that the number of rows is known here. Rows go after
  // those the entry already holds, and nothing here removes old ones, so a second run on the same
  // entry would list the bets twice.
  entry.bet_result.reserve(entry.bet_result.size() + staked_.size());
  for (const auto &[spot, total] : staked_) {
    BetTypeHistory &row = entry.bet_result.emplace_back();
    row.type = spot->BetName;
    row.amount = spot->BetResult;
    row.bet_amount = static_cast<float>(total);
    row.is_contracted = spot->Status_Controller.Is_Contracted();
  }
}
