// The roll-detail history against the loopback server, driven as the rolls tab drives it: a tap opens
// the roll and asks the player's record and the roll's leaderboard, a second tap closes, a third
// reopens from what is kept; a leaderboard row shows that player's bets; the arrows step through the
// held rolls and past them; a failed record shows the warning and the roll's own result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RollDetailWorld.h"
#include "TableAgainstTheServer.h"
#include "history/InGame_DisplayHistory_LeaderboardShow.h"
#include "history/InGame_DisplayHistory_ShowBetUI.h"
#include "history/InGame_DisplayHistory_TopBar.h"
#include "ui/Btn_Simple_Button.h"

namespace {

using nlohmann::json;
using namespace roll_detail_world;
using Velmora::Type::TableRoll;

constexpr const char *kToken = "tok-detail-30";

json RollJson(const TableRoll &r) {
  return {{"dice_one", r.dice_one},     {"dice_two", r.dice_two},         {"puck_number", r.puck_number},
          {"shooter_number", r.shooter_number}, {"roll_number", r.roll_number}, {"bankroll_change", r.bankroll_change},
          {"color", r.color}};
}

// Signs in as ann lee and sits her at table T9 with bob connected. The rolls tab gets the first
// three rolls and the server all four, so row indexes 0 to 2 are held and index 3 has to be
// fetched.
class RollDetailAgainstTheServer : public TableAgainstTheServer {
protected:
  // Newest first: shooter 4's come-out, shooter 3's seven-out, his point roll; the server holds one more.
  const std::vector<TableRoll> rolls_{Roll(4, 1, 5, 6, 0, 10, "G"), Roll(3, 2, 3, 4, 8, -12.7, "R"),
                                      Roll(3, 1, 4, 4, 0, 5, "B"), Roll(2, 3, 1, 1, 0, -5, "R")};

  void SetUp() override {
    OpenWorld();
    SignIn(kToken, "ann lee");
    rolls = UseBuiltHistory(*w);
    Tables record = header_world::GroupRecord(false);
    record.id = "T9";
    w->SitGroup(record, table_world::Answer({{"success", true}, {"connected_players", {"bob"}}}), false);
    rolls->Started({rolls_.begin(), rolls_.begin() + 3});
    // Matches the four rolls the server knows, one more than the tab was given.
    rolls->AdditionalPages = 4;
    std::vector<json> all;
    for (const TableRoll &r : rolls_)
      all.push_back(RollJson(r));
    server.Control("roll-pages", {{"table", "T9"}, {"rolls", all}});
    server.Control("leaderboard", {{"table", "T9"},
                                   {"players",
                                    {{{"screen_name", "bob"}, {"win_loss", 80}},
                                     {{"screen_name", "ann lee"}, {"win_loss", 25}}}}});
    history = DisplayHistoryData::ins;
  }
  // Sets the server's answer for one player at one roll, keyed by table, shooter, roll and name.
  // It must be called before the tap that asks for it, and a later call for the same key replaces
  // the earlier answer.
  void Record(const std::string &name, int shooter, int roll, json bets, double change = 25) {
    server.Control("roll-detail", {{"table", "T9"},
                                   {"shooter", shooter},
                                   {"roll", roll},
                                   {"name", name},
                                   {"record",
                                    {{"roll_id", "R1"},
                                     {"screen_name", name},
                                     {"bankroll_changes", change},
                                     {"bankroll", 1525},
                                     {"bet_result", std::move(bets)}}}});
  }
  static json PassLineWon() {
    return json::array({{{"bet_type", "PASSLINE"}, {"place_number", 6}, {"bet_amount", 10}, {"amount", 10},
                         {"result", "W"}}});
  }
  // What the rolls tab does on a tap of row `i`.
  bool Tap(int i) {
    const bool shown =
        history->DisplayHistory("", i, rolls->Rolls_Tab[static_cast<std::size_t>(i)], nullptr, false, nullptr);
    // The result of the tap is taken first; the time that runs here lets the view open or close
    // before the test looks at it.
    w->world.RunFor(0.6);
    return shown;
  }
  // Returns the matching URLs in the order the server received them, so comparing the whole list
  // also proves that nothing was asked twice.
  std::vector<std::string> Asked(const std::string &part) {
    std::vector<std::string> asked;
    for (const json &r : server.RestReceived())
      if (r["url"].get<std::string>().find(part) != std::string::npos)
        asked.push_back(r["url"]);
    return asked;
  }
  InGame_DisplayHistory_TopBar &Bar() { return *history->HistoryTabData->TopBar; }
  std::string UserOn() { return history->HistoryTabData->txt_UserOn->text; }
  // Ends as soon as a player's name or the warning appears, so true means only that the ask was
  // settled, not that it succeeded. It is false if neither shows within 10 seconds.
  bool Waiting() { return w->world.RunUntil([&] { return !UserOn().empty() || Bar()._warning->activeSelf(); }, 10); }

  RollsTab_Core *rolls = nullptr;
  DisplayHistoryData *history = nullptr;
};

TEST_F(RollDetailAgainstTheServer, ATapOpensTheRollAgainClosesAndThenReopensFromWhatIsKept) {
  Record("ann lee", 3, 1, PassLineWon());
  ASSERT_TRUE(Tap(2));
  ASSERT_TRUE(Waiting());
  // The path puts the shooter before the roll, 3/1, while the view's own id for the same roll is
  // roll before shooter, "1/3". Mixing the two up would ask for a different roll.
  EXPECT_EQ(Asked("/user-table-history/"), (std::vector<std::string>{"/users/user-table-history/roll/T9/3/1/ann%20lee"}));
  ASSERT_TRUE(w->world.RunUntil([&] { return !Asked("/leaderboard/").empty(); }, 10));
  EXPECT_EQ(Asked("/leaderboard/"),
            (std::vector<std::string>{"/tables/T9/leaderboard/50/1/?roll=1&shooter=3&latestRoll=False"}));
  EXPECT_TRUE(history->HistoryTabData->IsOpen());
  EXPECT_EQ(UserOn(), "ann lee");
  EXPECT_EQ(Bar()._roundChange->text, "+25");
  ASSERT_EQ(history->TableBets->Activated_Bets.size(), 1u) << "PASSLINE 6 draws on the one pass-line spot";
  EXPECT_EQ(history->TableBets->Activated_Bets[0]->Bet_Name, "PASSLINE");
  EXPECT_TRUE(history->IsOnRoll("1/3"));

  // The shown roll tapped again closes the view.
  EXPECT_TRUE(Tap(2));
  ASSERT_TRUE(w->world.RunUntil([&] { return !history->EventDialogOpen; }, 5));
  EXPECT_TRUE(history->CurrentID.empty());
  EXPECT_FALSE(history->HistoryTabData->IsOpen());

  // Again: open at once from what is kept, asking nothing.
  const std::size_t asked = server.RestReceived().size();
  ASSERT_TRUE(Tap(2));
  // Gives a stray request time to reach the server, so that the unchanged count below means
  // something.
  w->world.RunFor(1);
  EXPECT_TRUE(history->HistoryTabData->IsOpen());
  EXPECT_EQ(UserOn(), "ann lee");
  EXPECT_EQ(server.RestReceived().size(), asked);
  EXPECT_EQ(history->Leaderboard->leaderboard.size(), 2u);
}

TEST_F(RollDetailAgainstTheServer, ALeaderboardRowShowsThatPlayersBets) {
  Record("ann lee", 3, 1, PassLineWon());
  Record("bob", 3, 1, json::array({{{"bet_type", "Field"}, {"bet_amount", 5}, {"amount", -5}, {"result", "L"}}}),
         -5);
  ASSERT_TRUE(Tap(2));
  ASSERT_TRUE(Waiting());
  // The leaderboard comes with its own answer, separate from the record, so the end of the first
  // wait does not guarantee any rows.
  ASSERT_TRUE(w->world.RunUntil([&] { return history->Leaderboard->GetTotalRows() == 2; }, 10));
  w->world.RunFor(1);
  InGame_DisplayHistory_LeaderboardShow *bobRow = nullptr;
  // Finds the row by name and not by position. A cell that is missing or of another type gives a
  // null pointer from the cast and is passed over.
  for (int i = 0; i < 2; ++i)
    if (auto *row = dynamic_cast<InGame_DisplayHistory_LeaderboardShow *>(
            history->HistoryTabData->LeaderboardLoading->Get_CellByDataID(i));
        row != nullptr && row->RankData.screen_name == "bob")
      bobRow = row;
  ASSERT_NE(bobRow, nullptr);
  // This is bob's standing from the leaderboard, +80. The top bar later shows -5, which is his
  // change at this one roll, taken from his record.
  EXPECT_EQ(bobRow->_balance->text, "+80");
  bobRow->btn->Press();
  ASSERT_TRUE(w->world.RunUntil([&] { return UserOn() == "bob"; }, 10));
  EXPECT_EQ(history->CurrentPlayer, "bob");
  EXPECT_EQ(Bar()._roundChange->text, "-5");
  ASSERT_EQ(history->TableBets->Activated_Bets.size(), 1u);
  EXPECT_EQ(history->TableBets->Activated_Bets[0]->Bet_Name, "FIELD");
  EXPECT_EQ(bobRow->_Background_Row_Rank->color, bobRow->SelectedColor);
}

// Row 1 is shooter 3's roll 2 with dice 3 and 4 in R, a seven-out. Only the leaderboard moves on
// to shooter 4 at roll 0; the player's record is still asked for shooter 3 at roll 2, where the
// bets were settled.
TEST_F(RollDetailAgainstTheServer, ASevenOutAsksTheStandingAtTheNextShootersRollZero) {
  ASSERT_TRUE(Tap(1));
  ASSERT_TRUE(w->world.RunUntil([&] { return !Asked("/leaderboard/").empty(); }, 10));
  EXPECT_EQ(Asked("/leaderboard/"),
            (std::vector<std::string>{"/tables/T9/leaderboard/50/1/?roll=0&shooter=4&latestRoll=False"}));
  EXPECT_EQ(Asked("/user-table-history/"),
            (std::vector<std::string>{"/users/user-table-history/roll/T9/3/2/ann%20lee"}));
}

TEST_F(RollDetailAgainstTheServer, AFailedRecordShowsTheWarningAndTheRollsOwnResultAndIsAskedAgain) {
  server.Control("roll-detail", {{"table", "T9"}, {"shooter", 3}, {"roll", 2}, {"name", "ann lee"}, {"status", 500}});
  ASSERT_TRUE(Tap(1));
  ASSERT_TRUE(Waiting());
  EXPECT_TRUE(Bar()._warning->activeSelf());
  EXPECT_EQ(UserOn(), "");
  // The change of -12.7 loses its fraction and is not rounded to -13.
  EXPECT_EQ(Bar()._roundChange->text, "-12") << "the roll's own change, in whole units";
  EXPECT_TRUE(history->TableBets->Activated_Bets.empty());

  // From now on the server answers with a record whose change is 0, which the top bar writes as
  // "NIL". The second request proves that the failure was not kept, since a kept result would have
  // reopened without asking.
  Record("ann lee", 3, 2, PassLineWon(), 0);
  Tap(1); // closes
  ASSERT_TRUE(w->world.RunUntil([&] { return !history->EventDialogOpen; }, 5));
  ASSERT_TRUE(Tap(1));
  ASSERT_TRUE(w->world.RunUntil([&] { return UserOn() == "ann lee"; }, 10));
  EXPECT_EQ(Asked("/user-table-history/").size(), 2u);
  EXPECT_FALSE(Bar()._warning->activeSelf());
  EXPECT_EQ(Bar()._roundChange->text, "NIL");
}

TEST_F(RollDetailAgainstTheServer, TheArrowsStepNewerAndOlderAndPastTheHeldRolls) {
  ASSERT_TRUE(Tap(1));
  ASSERT_TRUE(Waiting());
  // The assertion inside returns from the lambda only, so after a missing arrow the test would go
  // on to its next check.
  const auto press = [&](Btn_Simple_Button *arrow) {
    ASSERT_NE(arrow->btn.get(), nullptr);
    arrow->btn->Press();
    w->world.RunFor(0.6);
  };
  press(Bar()._LeftBtn);
  EXPECT_EQ(history->CurrentID, "1/4") << "left is newer";
  // Two presses from row 0 pass row 1, "2/3", and stop on row 2, the oldest roll held.
  press(Bar()._RightBtn);
  press(Bar()._RightBtn);
  EXPECT_EQ(history->CurrentID, "1/3");
  // The rolls tab holds three rolls: the fourth comes with its next page.
  press(Bar()._RightBtn);
  // This step needs an answer from the server, so the test waits for the id rather than reading it
  // straight after the press.
  ASSERT_TRUE(w->world.RunUntil([&] { return history->CurrentID == "3/2"; }, 10));
  EXPECT_EQ(rolls->Get_TotalRows(), 4);
  // Counts from 0: the fourth of four rolls has index 3.
  EXPECT_EQ(history->lastRollDataID, 3);
  EXPECT_EQ(Bar()._shooter->text, "2");
  EXPECT_TRUE(history->HistoryTabData->IsOpen());
}

} // namespace
