#pragma once
// The table screen with the scene's own roll-detail history and rolls tab in place of the table
// world's recorders, and the records a roll's view shows.

#include <string>
#include <vector>

#include "../table/HeaderWorld.h"
#include "RollsRig.h"
#include "history/InGame_DisplayHistory_Bets.h"
#include "history/InGame_DisplayHistory_Leaderboard.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "history/RollsTab_Core.h"
#include "history/RollsTab_UI_SetUp.h"

namespace roll_detail_world {

using header_world::Built;
using table_world::TableWorld;

// Before the player sits: the set-up maps the history's spots.
inline RollsTab_Core *UseBuiltHistory(TableWorld &w) {
  DisplayHistoryData *history = DisplayHistoryData::ins;
  history->Leaderboard = Built<InGame_DisplayHistory_Leaderboard>(w, "Table");
  history->TableBets = Built<InGame_DisplayHistory_Bets>(w, "Table");
  RollsTab_Core *rolls = Built<RollsTab_Core>(w, "Table");
  w.hub()->RollsTab_Core_ = rolls;
  return rolls;
}

using rolls_rig::Roll;

inline BetTypeHistory HistoryBet(std::string type, float stake, float amount, std::string result) {
  BetTypeHistory bet;
  bet.type = std::move(type);
  bet.bet_amount = stake;
  bet.amount = amount;
  bet.result = std::move(result);
  return bet;
}

// Five bets at one roll: two won, two lost, one not decided.
inline std::vector<BetTypeHistory> FiveBets(bool crapless) {
  return {HistoryBet("PASSLINE 6", 10, 10, "W"), HistoryBet(crapless ? "PLACE 2" : "PLACE 8", 12, crapless ? 66 : 14, "W"),
          HistoryBet("FIELD", 5, -5, "L"), HistoryBet("HARD 3-3", 5, -5, "L"), HistoryBet("COME 5", 25, 0, "-")};
}

inline Velmora::Type::Player Ranked(std::string name, std::optional<float> winLoss, int rank = 0) {
  Velmora::Type::Player p;
  p.screen_name = std::move(name);
  p.win_loss = winLoss;
  p.rank = rank;
  return p;
}

} // namespace roll_detail_world
