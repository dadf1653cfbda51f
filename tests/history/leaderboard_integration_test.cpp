// The leaderboard against the loopback server: which roll a page asks for at the table and in the lobby,
// a single-player table asks nothing, "kick-user" goes out with the table and the name and its answer
// (accepted or refused) is taken, and a server error offers a refresh that asks again.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LeaderboardWorld.h"
#include "lobby/TableList_UI.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/services/Reachability.h"
#include "platform/store/Settings.h"
#include "session/TSocketManager.h"
#include "support/TestServer.h"
#include "ui/ModalContainerBehaviour.h"

namespace {

using leaderboard_world::LeaderboardWorld;
using nlohmann::json;

constexpr const char *kToken = "tok-board-29";

json Player(const std::string &name, std::optional<float> winLoss, float bankroll, bool connected) {
  json p{{"rank", 1}, {"screen_name", name}, {"bankroll", bankroll}, {"is_connected", connected}};
  if (winLoss)
    p["win_loss"] = *winLoss;
  return p;
}

class LeaderboardAgainstTheServer : public ::testing::Test {
protected:
  void SetUp() override {
    saved_ = platform::Settings::Current();
    platform::Settings::SetCurrent(platform::Settings::FromLayers({json{
        {"servers", {{"live", {{"rest", server.HttpBase()}}}, {"dev", {{"rest", server.HttpBase()}}}}}}}));
    s.emplace();
    s->w.world.SetFrameTime(0.001);
    http.emplace(); // made while the world's engine runs, which pumps it
    platform::net::HttpClient::Use(&*http);
    server.Register(kToken);
    Root session;
    session.token = kToken;
    session.screen_name = "ann";
    TSocketManager::ins->ConnectToServer(session, {}, {});
    ASSERT_TRUE(s->w.world.RunUntil([] { return TSocketManager::ins->SocketOpen(); }, 10));
    server.Control("leaderboard", {{"table", "G1"},
                                   {"players",
                                    {Player("ann", 120, 1120, true), Player("bob", -200, 1300, true),
                                     Player("cy", std::nullopt, 1000, false)}},
                                   {"total_players", 3}});
  }
  void TearDown() override {
    platform::net::HttpClient::Use(nullptr);
    http.reset();
    s.reset();
    platform::Settings::SetCurrent(saved_);
  }

  std::vector<std::string> PagesAsked() {
    std::vector<std::string> asked;
    for (const json &r : server.RestReceived())
      if (r["path"].get<std::string>().find("/leaderboard/") != std::string::npos)
        asked.push_back(r["url"].get<std::string>());
    return asked;
  }
  bool Open() {
    s->w.hub()->HeaderButtons->IsGroupPlayerListShowIN();
    return s->w.world.RunUntil(
        [this] { return !s->core->LazyLoad.dataFetchInProgress && s->core->Get_TotalRows() > 0; }, 10);
  }
  std::vector<json> KicksSent() {
    std::vector<json> sent;
    for (const json &e : server.Received(kToken))
      if (e["kind"] == "event" && e["event"] == "kick-user")
        sent.push_back(e["args"].at(0));
    return sent;
  }

  TestServer server;
  std::optional<LeaderboardWorld> s;
  std::optional<platform::net::CurlHttpClient> http;
  platform::Settings saved_;
};

TEST_F(LeaderboardAgainstTheServer, AtATableWithoutRollsItAsksMinusOneAndInTheLobbyTheRecordsNumbers) {
  s->AtTable(LeaderboardWorld::Group(), {"ann", "bob"});
  ASSERT_TRUE(Open());
  ASSERT_EQ(PagesAsked().size(), 1u);
  EXPECT_NE(PagesAsked()[0].find("/tables/G1/leaderboard/50/1/?roll=-1&shooter=-1&latestRoll=True"),
            std::string::npos)
      << PagesAsked()[0];
  EXPECT_EQ(s->Names(), (std::vector<std::string>{"ann", "bob", "cy"}));
  // bob: bankroll 1,300 after -200 at a 1,000 table with 500 rebuys.
  const auto rows = s->Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1]->txt_UserTotalBuyIn->text, "1,500");
  EXPECT_EQ(rows[1]->txt_UserRebuys->text, "1");
  EXPECT_TRUE(rows[1]->txt_UserRebuys->gameObject()->activeSelf());
  EXPECT_EQ(rows[2]->txt_UserWinLoss->text, "-");
  EXPECT_EQ(rows[2]->txt_UserRank->text, "");
  EXPECT_EQ(s->core->_TotalPlayers->text, "2 of 3 players are active");

  ModalContainerBehaviour::ins->modal_Leaderboard.Hide();
  s->Settle();
  // In the lobby a group row's leaderboard button makes its table the current one first.
  Tables record = LeaderboardWorld::Group();
  record.roll_number = 3;
  record.shooter_number = 2;
  s->InLobby(Tables{});
  auto *row = s->w.world.scene().CreateObject("Row")->AddComponent<TableList_UI_Group>();
  row->table = record;
  row->btn_PressLeaderboard();
  ASSERT_TRUE(s->w.world.RunUntil(
      [this] { return !s->core->LazyLoad.dataFetchInProgress && s->core->Get_TotalRows() > 0; }, 10));
  EXPECT_EQ(s->core->CurrentTableID, "G1");
  ASSERT_EQ(PagesAsked().size(), 2u);
  EXPECT_NE(PagesAsked()[1].find("?roll=3&shooter=2&latestRoll=True"), std::string::npos) << PagesAsked()[1];
  EXPECT_EQ(s->core->_TotalPlayers->text, "Total Players 3");
}

TEST_F(LeaderboardAgainstTheServer, ASinglePlayerTableSendsNothing) {
  Tables record = LeaderboardWorld::Group();
  record.no_of_players = "one";
  s->rank->list = {leaderboard_world::Entry("ann", 40)};
  s->AtTable(record, {"ann"});
  ASSERT_TRUE(Open());
  s->Settle(0.5);
  EXPECT_TRUE(PagesAsked().empty());
  EXPECT_EQ(s->Names(), (std::vector<std::string>{"ann"}));
}

TEST_F(LeaderboardAgainstTheServer, ARemovalIsSentAndOnlyAnAcceptedOneMarksThePlayerOffline) {
  s->AtTable(LeaderboardWorld::Group(), {"ann", "bob"});
  ASSERT_TRUE(Open());
  server.Script("kick-user", json::array({"refuse"}));
  auto remove = [this] {
    Leaderboard_UI_PrefabSet *bob = s->Rows()[1];
    EXPECT_EQ(bob->Username, "bob");
    bob->kickUser->btnClicked.Raise(false);
    s->core->KickUserBtn->Press();
  };
  remove();
  ASSERT_TRUE(s->w.world.RunUntil([this] { return KicksSent().size() == 1; }, 10));
  s->Settle(0.5);
  EXPECT_EQ(KicksSent()[0], (json{{"table_id", "G1"}, {"screen_name", "bob"}}));
  EXPECT_TRUE(s->core->Leaderboard_Players[1].is_connected);
  EXPECT_TRUE(s->controller.calls.empty());
  EXPECT_FALSE(s->core->ModifyUserModal->activeInHierarchy());

  remove();
  ASSERT_TRUE(s->w.world.RunUntil([this] { return !s->core->Leaderboard_Players[1].is_connected; }, 10));
  EXPECT_EQ(KicksSent().size(), 2u);
  EXPECT_EQ(s->rank->calls.back(), "online bob off");
  EXPECT_EQ(s->controller.calls, (std::vector<std::string>{"bob left"}));
}

TEST_F(LeaderboardAgainstTheServer, AServerErrorOffersARefreshThatAsksAgain) {
  s->AtTable(LeaderboardWorld::Group(), {"ann"});
  ASSERT_TRUE(Open());
  server.Control("leaderboard", {{"table", "G1"}, {"status", 500}});
  s->core->Open();
  ASSERT_TRUE(s->w.world.RunUntil([this] { return s->Warned("Server did not respond"); }, 10));
  EXPECT_TRUE(s->RefreshShown());
  EXPECT_EQ(s->Names().size(), 3u);
  s->core->RefreshBtn->btn->Press();
  ASSERT_TRUE(s->w.world.RunUntil([this] { return PagesAsked().size() == 3; }, 10));
}

TEST_F(LeaderboardAgainstTheServer, WithoutANetworkItWaitsForTheConnection) {
  s->reach = platform::services::NetworkReachability::NotReachable;
  s->AtTable(LeaderboardWorld::Group(), {"ann"});
  s->w.hub()->HeaderButtons->IsGroupPlayerListShowIN();
  ASSERT_TRUE(s->w.world.RunUntil([this] { return s->Warned("Waiting for connection"); }, 10));
  EXPECT_FALSE(s->RefreshShown());
  EXPECT_TRUE(PagesAsked().empty());
}

} // namespace
