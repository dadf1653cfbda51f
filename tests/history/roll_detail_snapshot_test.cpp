// The roll-detail history as the app builds it, on both layouts: five bets (two won, two lost, one
// not decided), the roll's leaderboard with the shown player selected, and the puck strip.

#include <gtest/gtest.h>

#include <string>

#include "RollDetailWorld.h"
#include "history/InGame_DisplayHistory_ShowBetUI.h"
#include "history/InGame_DisplayHistory_TopBar.h"

namespace {

using namespace roll_detail_world;

void Snapshot(bool crapless, const std::string &path) {
  TableWorld w;
  header_world::UseBuiltHeader(w);
  RollsTab_Core *rolls = UseBuiltHistory(w);
  Tables record = header_world::GroupRecord(false);
  w.SitGroup(record, table_world::Answer({{"success", true}, {"connected_players", {"carl", "dee"}}}), false,
             crapless);
  const auto roll = Roll(3, 2, 4, 4, 6, 35, "W");
  rolls->Started({Roll(3, 3, 2, 1, 6, -5, "W"), roll, Roll(3, 1, 5, 1, 0, 0, "B"), Roll(2, 4, 6, 1, 9, -20, "RR")});
  rolls->AdditionalPages = 4;
  w.hub()->VerticalBar->ShowRoll();
  w.world.Frames(3);
  DisplayHistoryData *history = DisplayHistoryData::ins;
  const std::string me = GameManager::ins->Get_UserScreenName();
  PlayersHistoryAPI mine;
  mine.screen_name = me;
  mine.bankroll_changes = 35;
  mine.bet_result = FiveBets(crapless);
  history->InRollData->RollsData["2/3"].players[me] = mine;
  history->InRollData->addLeaderboardData(
      "2/3", {Ranked("carl <b>", 240, 1), Ranked(me, 35, 2), Ranked("dee", -60, 3), Ranked("eve", std::nullopt)});
  // The player taps the roll's row in the rolls tab.
  RollsTab_UI_SetUp *row = rolls->GetUIRollByID(1);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->btn->Press());
  w.world.RunFor(1.5);
  ASSERT_TRUE(history->HistoryTabData->IsOpen());
  EXPECT_EQ(history->HistoryTabData->TopBar->_roundChange->text, "+35");
  EXPECT_EQ(history->TableBets->Activated_Bets.size(), 5u);
  EXPECT_EQ(row->_Background_Row_Rolls->color, row->Background_Selected_Color) << "the shown roll's row is lit";
  auto frame = w.Draw(1920, 1080);
  ASSERT_TRUE(frame->WritePng(path)) << path;
}

TEST(RollDetailSnapshot, FiveBetsOnTheTraditionalLayout) { Snapshot(false, "roll_detail_traditional.png"); }
TEST(RollDetailSnapshot, FiveBetsOnTheCraplessLayout) { Snapshot(true, "roll_detail_crapless.png"); }

} // namespace
