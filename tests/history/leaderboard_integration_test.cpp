// The leaderboard against the loopback server: which roll a page asks for at the table and in the lobby,
// a single-player table asks nothing, "kick-user" goes out with the table and the name and its answer
// (accepted or refused) is taken, and a server error offers a refresh that asks again.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LeaderboardWorld.h"
#include "TableAgainstTheServer.h"
#include "lobby/TableList_UI.h"
#include "platform/services/Reachability.h"
#include "ui/ModalContainerBehaviour.h"

namespace {

using leaderboard_world::LeaderboardWorld;
using nlohmann::json;

constexpr const char *kToken = "tok-board-29";

json Player(const std::string &name, std::optional<float> winLoss, float bankroll, bool connected) {
  json p{{"rank", 1}, {"screen_name", name}, {"bankroll", bankroll}, {"is_connected", connected}};
  // A player without a result gets no "win_loss" key at all, which is different from a result of
  // 0.
  if (winLoss)
    p["win_loss"] = *winLoss;
  return p;
}

class LeaderboardAgainstTheServer : public AgainstTheServer<LeaderboardWorld> {
protected:
  void SetUp() override {
    OpenWorld();
    SignIn(kToken);
    // The answer is set for table G1, so the tests must sit at or open that id. The rows are
    // already in ranking order, and cy has no result and is offline.
    server.Control("leaderboard", {{"table", "G1"},
                                   {"players",
                                    {Player("ann", 120, 1120, true), Player("bob", -200, 1300, true),
                                     Player("cy", std::nullopt, 1000, false)}},
                                   {"total_players", 3}});
  }

  std::vector<std::string> PagesAsked() {
    std::vector<std::string> asked;
    for (const json &r : server.RestReceived())
      if (r["path"].get<std::string>().find("/leaderboard/") != std::string::npos)
        asked.push_back(r["url"].get<std::string>());
    return asked;
  }
  bool Open() {
    w->w.hub()->HeaderButtons->IsGroupPlayerListShowIN();
    // Both conditions are needed: before the fetch has begun none is in progress either, and the
    // list is still empty.
    return w->w.world.RunUntil(
        [this] { return !w->core->LazyLoad.dataFetchInProgress && w->core->Get_TotalRows() > 0; }, 10);
  }
  std::vector<json> KicksSent() {
    std::vector<json> sent;
    for (const json &e : server.Received(kToken))
      if (e["kind"] == "event" && e["event"] == "kick-user")
        sent.push_back(e["args"].at(0));
    return sent;
  }
};

TEST_F(LeaderboardAgainstTheServer, AtATableWithoutRollsItAsksMinusOneAndInTheLobbyTheRecordsNumbers) {
  w->AtTable(LeaderboardWorld::Group(), {"ann", "bob"});
  ASSERT_TRUE(Open());
  ASSERT_EQ(PagesAsked().size(), 1u);
  // With no roll at the table both numbers are -1. The path asks for page 1 with 50 players a
  // page.
  EXPECT_NE(PagesAsked()[0].find("/tables/G1/leaderboard/50/1/?roll=-1&shooter=-1&latestRoll=True"),
            std::string::npos)
      << PagesAsked()[0];
  EXPECT_EQ(w->Names(), (std::vector<std::string>{"ann", "bob", "cy"}));
  // bob: bankroll 1,300 after -200 at a 1,000 table with 500 rebuys.
  const auto rows = w->Rows();
  ASSERT_EQ(rows.size(), 3u);
  // The buy-in is the bankroll less the result: 1,300 + 200 = 1,500. What exceeds the starting
  // 1,000 is 500, which makes one rebuy of 500.
  EXPECT_EQ(rows[1]->txt_UserTotalBuyIn->text, "1,500");
  EXPECT_EQ(rows[1]->txt_UserRebuys->text, "1");
  EXPECT_TRUE(rows[1]->txt_UserRebuys->gameObject()->activeSelf());
  EXPECT_EQ(rows[2]->txt_UserWinLoss->text, "-");
  // The server sent rank 1 for cy as well; without a result the row leaves it out.
  EXPECT_EQ(rows[2]->txt_UserRank->text, "");
  EXPECT_EQ(w->core->_TotalPlayers->text, "2 of 3 players are active");

  // The panel is closed first, which empties the list, so that the wait for rows further down
  // cannot be met by the old ones.
  ModalContainerBehaviour::ins->modal_Leaderboard.Hide();
  w->Settle();
  // In the lobby a group row's leaderboard button makes its table the current one first.
  Tables record = LeaderboardWorld::Group();
  record.roll_number = 3;
  record.shooter_number = 2;
  // The current table is an empty record here, so the "G1" expected below has to come from the
  // row's button.
  w->InLobby(Tables{});
  auto *row = w->w.world.scene().CreateObject("Row")->AddComponent<TableList_UI_Group>();
  row->table = record;
  row->btn_PressLeaderboard();
  ASSERT_TRUE(w->w.world.RunUntil(
      [this] { return !w->core->LazyLoad.dataFetchInProgress && w->core->Get_TotalRows() > 0; }, 10));
  EXPECT_EQ(w->core->CurrentTableID, "G1");
  ASSERT_EQ(PagesAsked().size(), 2u);
  EXPECT_NE(PagesAsked()[1].find("?roll=3&shooter=2&latestRoll=True"), std::string::npos) << PagesAsked()[1];
  EXPECT_EQ(w->core->_TotalPlayers->text, "Total Players 3");
}

TEST_F(LeaderboardAgainstTheServer, ASinglePlayerTableSendsNothing) {
  Tables record = LeaderboardWorld::Group();
  record.no_of_players = "one";
  // The list of the rank tab is the source of the rows at such a table, so it is filled before the
  // panel opens.
  w->rank->list = {leaderboard_world::Entry("ann", 40)};
  w->AtTable(record, {"ann"});
  ASSERT_TRUE(Open());
  w->Settle(0.5);
  EXPECT_TRUE(PagesAsked().empty());
  EXPECT_EQ(w->Names(), (std::vector<std::string>{"ann"}));
}

TEST_F(LeaderboardAgainstTheServer, ARemovalIsSentAndOnlyAnAcceptedOneMarksThePlayerOffline) {
  w->AtTable(LeaderboardWorld::Group(), {"ann", "bob"});
  ASSERT_TRUE(Open());
  // Refuses the first removal. The script holds a single answer, and the second removal is
  // accepted.
  server.Script("kick-user", json::array({"refuse"}));
  auto remove = [this] {
    // The row is looked up again on each call, because rows can be rebuilt between the two
    // removals. Bob is at index 1, behind ann's higher result.
    Leaderboard_UI_PrefabSet *bob = w->Rows()[1];
    EXPECT_EQ(bob->Username, "bob");
    bob->kickUser->btnClicked.Raise(false);
    w->core->KickUserBtn->Press();
  };
  remove();
  ASSERT_TRUE(w->w.world.RunUntil([this] { return KicksSent().size() == 1; }, 10));
  // The server has the request at this point, but its refusal is still to be taken. Without this
  // wait the checks for "nothing changed" could pass too early.
  w->Settle(0.5);
  EXPECT_EQ(KicksSent()[0], (json{{"table_id", "G1"}, {"screen_name", "bob"}}));
  EXPECT_TRUE(w->core->Leaderboard_Players[1].is_connected);
  EXPECT_TRUE(w->controller.calls.empty());
  EXPECT_FALSE(w->core->ModifyUserModal->activeInHierarchy());

  remove();
  ASSERT_TRUE(w->w.world.RunUntil([this] { return !w->core->Leaderboard_Players[1].is_connected; }, 10));
  EXPECT_EQ(KicksSent().size(), 2u);
  EXPECT_EQ(w->rank->calls.back(), "online bob off");
  EXPECT_EQ(w->controller.calls, (std::vector<std::string>{"bob left"}));
}

TEST_F(LeaderboardAgainstTheServer, AServerErrorOffersARefreshThatAsksAgain) {
  w->AtTable(LeaderboardWorld::Group(), {"ann"});
  ASSERT_TRUE(Open());
  // Set after a first good page, so the three rows are there to be kept when the next request
  // fails.
  server.Control("leaderboard", {{"table", "G1"}, {"status", 500}});
  w->core->Open();
  ASSERT_TRUE(w->w.world.RunUntil([this] { return w->Warned("Server did not respond"); }, 10));
  EXPECT_TRUE(w->RefreshShown());
  EXPECT_EQ(w->Names().size(), 3u);
  w->core->RefreshBtn->btn->Press();
  // The three requests are the first opening, the one that failed and the one the refresh button
  // sent.
  ASSERT_TRUE(w->w.world.RunUntil([this] { return PagesAsked().size() == 3; }, 10));
}

TEST_F(LeaderboardAgainstTheServer, WithoutANetworkItWaitsForTheConnection) {
  w->reach = platform::services::NetworkReachability::NotReachable;
  w->AtTable(LeaderboardWorld::Group(), {"ann"});
  w->w.hub()->HeaderButtons->IsGroupPlayerListShowIN();
  ASSERT_TRUE(w->w.world.RunUntil([this] { return w->Warned("Waiting for connection"); }, 10));
  EXPECT_FALSE(w->RefreshShown());
  EXPECT_TRUE(PagesAsked().empty());
}

} // namespace
