/*
 * Folds the join's dice distribution into table totals in a single pass. The combo bets and the
 * distribution take each cell as it is read, while the roll count, the sevens and the puck-on
 * rolls are handed over after the loop. A receiver that is absent is skipped without affecting the
 * others.
 */
#include "history/TabRollData.h"

#include "history/HistoryNeighbours.h"
#include "history/RollsTab_Core.h"
#include "table/InGame_ComboBets.h"
#include "table/InGame_TableStats.h"

RollsTab_Core *TabRollData::Rolls() const {
  if (mainScript != nullptr)
    return mainScript;
  return UIManager::ins != nullptr ? UIManager::ins->RollsTab_Core_ : nullptr;
}

void TabRollData::CalculateStats(const std::vector<DiceRollStats> &dicerollstats, int /*PuckNumber*/) {
  InGame_ComboBets *combo = history_neighbours::ComboBets();
  InGame_RollDistribution *distribution = history_neighbours::Distribution();
  // Cleared first, so the counts of an earlier join do not add up with these.
  if (combo != nullptr)
    combo->ResetCalculations();
  float greenSevens = 0, redSevens = 0, puckOn = 0;
  int rolls = 0;
  for (const DiceRollStats &cell : dicerollstats) {
    // Each cell stands for `count` rolls: dice 3 and 4 with puck 1 and count 6 add 6 to redSevens,
    // to puckOn and to rolls.
    const int total = cell.dice_one + cell.dice_two;
    if (total == 7) {
      if (cell.puck_number == 1)
        redSevens += static_cast<float>(cell.count);
      else if (cell.puck_number == 0)
        greenSevens += static_cast<float>(cell.count);
    }
    if (cell.puck_number != 0)
      puckOn += static_cast<float>(cell.count);
    if (distribution != nullptr)
      distribution->AddMultipleValues(total, cell.count, cell.puck_number != 0);
    if (combo != nullptr)
      combo->AddRollNumber(total, cell.count, false);
    rolls += cell.count;
  }
  if (combo != nullptr)
    combo->UpdateCalculationAfterMultiple(static_cast<float>(rolls));
  if (RollsTab_Core *tab = Rolls())
    tab->AdditionalPages = rolls;
  if (distribution != nullptr)
    distribution->UpdateSlidersLookPrediciton(distribution->maxSlider);
  if (InGame_TableStats *stats = history_neighbours::TableStats()) {
    stats->SetRolls(rolls);
    stats->SetCalculations(greenSevens, redSevens, puckOn);
  }
}

void TabRollData::SetNullStats() {
  // Rolls() may find no tab, and the table statistics are still zeroed then.
  if (RollsTab_Core *tab = Rolls())
    tab->AdditionalPages = 0;
  if (InGame_TableStats *stats = history_neighbours::TableStats()) {
    stats->SetRolls(0);
    stats->SetSRR(0);
    stats->SetSOR(0);
  }
}
