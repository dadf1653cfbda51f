/*
 * Places a player's recorded bets on the small layout's spots. GetAllBets must run after the
 * layout is chosen, since Show finds spots only in that map. Show remembers the spots it fills,
 * and ClearBets switches off just those.
 */
#include "history/InGame_DisplayHistory_Bets.h"

#include <cmath>
#include <functional>

#include "history/HistoryBetNames.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "history/InGame_DisplayHistory_ShowBetUI.h"

void InGame_DisplayHistory_Bets::GetAllBets() {
  Bets.clear();
  Activated_Bets.clear();
  const DisplayHistoryData *history = DisplayHistoryData::ins;
  platform::GameObject *locations =
      history != nullptr && history->HistoryTabData != nullptr ? history->HistoryTabData->BetsLocations : nullptr;
  if (locations == nullptr)
    return;
  const std::function<void(platform::GameObject *)> walk = [&](platform::GameObject *object) {
    for (platform::GameObject *child : object->children()) {
      // An inactive object is skipped with everything beneath it, which keeps a hidden layout's
      // spots out of the map.
      if (!child->activeSelf())
        continue;
      // If two active spots share a name, the one visited last is kept.
      if (auto *spot = child->GetComponent<InGame_DisplayHistory_ShowBetUI>())
        Bets[spot->Bet_Name] = spot;
      walk(child);
    }
  };
  walk(locations);
}

void InGame_DisplayHistory_Bets::Show(const std::optional<PlayersHistoryAPI> &record) {
  ClearBets();
  if (!record)
    return;
  for (const BetTypeHistory &row : record->bet_result) {
    // "PASSLINE 6" is looked up as "PASSLINE"; a bet without a spot is left out.
    const auto spot = Bets.find(history_bets::SpotName(row.type));
    if (spot == Bets.end() || spot->second == nullptr)
      continue;
    spot->second->Set(static_cast<int>(std::trunc(row.bet_amount)), row.amount, row.result);
    Activated_Bets.push_back(spot->second);
  }
}

void InGame_DisplayHistory_Bets::ClearBets() {
  for (InGame_DisplayHistory_ShowBetUI *spot : Activated_Bets)
    spot->Disable();
  Activated_Bets.clear();
}
