/*
 * Counts sevens and puck-on rolls, and turns them into the two ratios in the header. Live and
 * history rolls both go through Count, which updates the counters but not SRR or SOR, so
 * RecalculateIt must follow for the ratios to catch up. SetCalculations replaces the counters and
 * recalculates at once.
 */
#include "table/InGame_TableStats.h"

#include "bets/BettingRules.h"
#include "history/RollsTab_Core.h"
#include "platform/core/NumberFormat.h"
#include "table/UIManager.h"

void InGame_TableStats::SetShooters(int value) {
  shooters = value;
  if (_shooters != nullptr)
    _shooters->text = std::to_string(value);
}

void InGame_TableStats::SetRolls(int value) {
  rolls = value;
  if (_rolls != nullptr)
    _rolls->text = std::to_string(value);
}

void InGame_TableStats::SetSRR(float value) {
  srr = value;
  if (_srr != nullptr)
    _srr->text = platform::FormatNumber(value, "0.00");
}

void InGame_TableStats::SetSOR(float value) {
  sor = value;
  if (_sor != nullptr)
    _sor->text = platform::FormatNumber(value, "0.00");
}

void InGame_TableStats::Count(const Velmora::Type::TableRoll &roll, bool sevenOut, int rollCount) {
  if (roll.dice_one + roll.dice_two == 7)
    (sevenOut ? RedSevens : GreenSevens) += 1;
  // Counted from the roll's own puck number, for live and history rolls alike.
  if (roll.puck_number != 0)
    TotalRollsPuckOn += 1;
  if (rollCount != -1)
    SetRolls(rollCount);
}

void InGame_TableStats::ProcessNewRoll(const Velmora::Type::TableRoll &roll, int rollCount) {
  // The board's puck is read at this moment, so the call must come before the board reacts to the
  // roll. Without betting rules a seven counts as green.
  Count(roll, BettingRules::ins != nullptr && BettingRules::ins->puckToggle.isOn, rollCount);
}

void InGame_TableStats::ProcessMissingRoll(const Velmora::Type::TableRoll &roll, int rollCount) {
  Count(roll, roll.puck_number != 0, rollCount);
}

void InGame_TableStats::SetCalculations(float greenSevens, float redSevens, float rollsPuckOn) {
  GreenSevens = greenSevens;
  RedSevens = redSevens;
  TotalRollsPuckOn = rollsPuckOn;
  RecalculateIt();
}

void InGame_TableStats::CalculateSRR() {
  const UIManager *hub = UIManager::ins;
  // SRR uses the rolls tab's count, not the rolls field shown beside it. With 42 rolls and 7
  // sevens it is 6.00.
  const int tableRolls = hub != nullptr && hub->RollsTab_Core_ != nullptr ? hub->RollsTab_Core_->AdditionalPages : 0;
  const float sevens = RedSevens + GreenSevens;
  SetSRR(sevens > 0 ? static_cast<float>(tableRolls) / sevens : 0.0f);
}

void InGame_TableStats::CalculateSOR() { SetSOR(RedSevens > 0 ? TotalRollsPuckOn / RedSevens : 0.0f); }
