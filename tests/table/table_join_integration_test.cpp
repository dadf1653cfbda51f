// Both set-up chains against the loopback server's "join-table" answer: the whole acknowledgement
// travels over a real socket, is read by the socket layer and lays the table out.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TableWorld.h"
#include "bets/BettingRules.h"
#include "bets/betsCalculation.h"
#include "platform/services/Reachability.h"
#include "platform/store/Settings.h"
#include "session/SocketCallsManager.h"
#include "session/TSocketManager.h"
#include "support/TestServer.h"

namespace {

using nlohmann::json;
using table_world::TableWorld;

// The same token goes to the server's register and into the session, and the two must match for
// the connection to be accepted.
constexpr const char *kToken = "tok-table-20";

class JoinAnswer : public ::testing::Test {
protected:
  void SetUp() override {
    saved_ = platform::Settings::Current();
    // Both the live and the dev entry point at the loopback server, so the test reaches it
    // whichever one the code picks.
    platform::Settings::SetCurrent(platform::Settings::FromLayers({json{
        {"servers", {{"live", {{"rest", server.HttpBase()}}}, {"dev", {{"rest", server.HttpBase()}}}}}}}));
    // The network is reported as present, so the result does not depend on the machine that runs
    // the test.
    platform::services::Reachability::SetBackend(
        [] { return platform::services::NetworkReachability::ReachableViaLocalAreaNetwork; });
    // The world is built after the settings and the network report are in place, because its
    // components may read them as they start.
    w.emplace();
    w->world.SetFrameTime(0.001);
    // The token has to be known to the server before the connection is attempted.
    server.Register(kToken);
    Root session;
    session.token = kToken;
    session.screen_name = "ann";
    TSocketManager::ins->ConnectToServer(session, {}, {});
    // The connection opens over later frames. Without this wait a join could be sent on a socket
    // that is not open yet.
    ASSERT_TRUE(w->world.RunUntil([] { return TSocketManager::ins->SocketOpen(); }, 10));
  }
  void TearDown() override {
    // The world goes first, while the loopback settings still stand, so nothing in it runs against
    // the restored ones.
    w.reset();
    platform::services::Reachability::SetBackend(nullptr);
    platform::Settings::SetCurrent(saved_);
  }

  // Joins table `id` over the socket and gives the answer as the socket layer read it.
  std::optional<Velmora::Type::TableJoinAck> Join(const std::string &id) {
    std::optional<Velmora::Type::TableJoinAck> answer;
    auto *calls = w->world.scene().Find("SocketCallsManager")->GetComponent<SocketCallsManager>();
    calls->RequestSocketCallInMenu<Velmora::Type::TableJoinAck>(
        [&](const Velmora::Type::TableJoinAck &a) { answer = a; }, {}, {}, SocketCallsInMenu::JoinTable, id);
    // The answer arrives while the world runs, so the call returns once it is read. If none comes
    // within the limit the result is empty, which the tests check before using it.
    w->world.RunUntil([&] { return answer.has_value(); }, 10);
    return answer;
  }

  // Declared before the world, so the server outlives the socket that talks to it.
  TestServer server;
  std::optional<TableWorld> w;
  platform::Settings saved_;
};

TEST_F(JoinAnswer, AGroupTableSitsDownAsTheServerReportsIt) {
  server.JoinAnswer(
      {{"table",
        {{"name", "Big Red"},
         {"type", "group"},
         {"join_code", "RED-1"},
         {"starting_bankroll", 1500},
         {"bet_min", 5},
         {"bet_max", 2000},
         {"max_hops", 100},
         {"payout_whole", true},
         {"payout_matrix_TO", false},
         {"easy_way", 15},
         {"hard_way", 30},
         {"town_bets_allowed", true},
         {"town_bets", {{"TOWNALL", {4, 5}}, {"UPTOWN", {8}}}},
         {"roll_type", "timer"}}},
       {"bankroll", 1720},
       {"connected_players", {"admin#boss", "ann", "carl"}},
       {"rolls",
        {{{"dice_one", 2}, {"dice_two", 3}, {"puck_number", 0}, {"shooter_number", 4}, {"roll_number", 31}},
         {{"dice_one", 6}, {"dice_two", 1}, {"puck_number", 8}, {"shooter_number", 3}, {"roll_number", 30}}}},
       {"shooters", {{{"shooter_number", 4}, {"all", 1}}, {{"shooter_number", 3}, {"all", 12}}}},
       {"distribution", {{{"count", 3}, {"puck_number", 0}, {"dice_one", 2}, {"dice_two", 3}}}},
       {"rebuys", 0},
       {"unresolved_bets",
        {{{"type", "PASSLINE 5"}, {"amount", 10}, {"is_contract", true}},
         {{"type", "DONT PASS"}, {"amount", 0}},
         {{"type", "TOWNALL"}, {"amount", 7}}}},
       {"lbw", false}});
  const auto answer = Join("G42");
  ASSERT_TRUE(answer.has_value());
  ASSERT_TRUE(answer->table.has_value());
  Tables record = *answer->table;
  // The bankroll stands beside the table in the answer and not inside it, so it is copied over
  // before sitting down. Without this the seat would not show the 1720 checked below.
  record.current_bankroll = answer->bankroll;
  w->SitGroup(record, *answer, false);

  // The scripted table has no id of its own; the expected one is the id used to join.
  EXPECT_EQ(w->hub()->CurrentTableDetail->id, "G42");
  // The player "admin#boss" gives three results: the admin's name without the prefix, the admin
  // counted as online, and plain "boss" in the players list.
  EXPECT_EQ(w->hub()->CurrentTableDetail->AdminName, "boss");
  EXPECT_TRUE(GameManager::ins->IsAdminOnline);
  EXPECT_EQ(w->rank->players, (std::vector<std::string>{"boss", "ann", "carl"}));
  EXPECT_EQ(DiceManager::ins->roll_options, 7);
  // Rolls come newest first, and puck_number is the puck before the roll. Roll 31 is 2 + 3 with
  // the puck off, so the point becomes 5; the older 6 + 1 had ended the point of 8.
  EXPECT_EQ(betsUtilities::betsCalculation::PuckValue, 5) << "the newest roll set the point";
  EXPECT_EQ(w->hub()->RollsTab_Core_->Rolls.size(), 2u);
  EXPECT_EQ(w->hub()->ShootersTab_Core->Shooters_Tab.size(), 2u);
  // The server adds the point to the name, "PASSLINE 5", and the stake still has to land on the
  // plain pass line spot.
  EXPECT_EQ(w->Spot("PASSLINE")->myChipValueWithoutVig, 10);
  EXPECT_EQ(w->Spot("DON'T PASS")->myChipValueWithoutVig, 0);
  EXPECT_EQ(w->Spot("TOWNALL")->myChipValueWithoutVig, 7);
  // The answer carries no contract flag for this bet, unlike the pass line, yet the spot ends up
  // contracted.
  EXPECT_EQ(w->Spot("TOWNALL")->Status_Controller.Get_Status(), Bet_Status::Contracted);
  // The easy way figure of 15 is printed with FOR because payout_matrix_TO is false.
  EXPECT_EQ(w->hub()->HopBetSoftTxt1->text, "Pays 15 FOR 1");
  EXPECT_EQ(w->hub()->InviteGroupTxtCopyTxt->text, "RED-1");
  EXPECT_FLOAT_EQ(w->hub()->GameStatistic->bankroll, 1720);
  const auto app = std::find(w->calls.begin(), w->calls.end(), "app.SetAppInGame(001,lbw 1)");
  ASSERT_NE(app, w->calls.end());
  // The order is checked, not just the presence: the chat is joined directly after the app has
  // been told about the game.
  EXPECT_EQ(*std::next(app), "chat.Join(3)");
}

TEST_F(JoinAnswer, AnOwnersTableWithRebuysAndAnUnreadableHistory) {
  server.JoinAnswer(
      {{"table",
        {{"starting_bankroll", 1000}, {"rebuys_amount", 500}, {"rebuys_max", 5}, {"crapless", true}}},
       {"bankroll", 2200},
       {"rebuys", 2},
       {"roll_history", {{"m", {"dice_one", "dice_two"}}, {"v", "two|three"}}},
       {"unresolved_bets", {{{"type", "PLACE 3"}, {"amount", 15}}}}});
  const auto answer = Join("P9");
  ASSERT_TRUE(answer.has_value());
  Tables record = *answer->table;
  record.current_bankroll = answer->bankroll;
  // The answer is passed along with the record because the rebuys used, the history and the open
  // bets are in it and not in the table.
  w->SitPrivate(record, &*answer, record.crapless);
  EXPECT_FLOAT_EQ(w->rank->net, 200) << "2200 - (1000 + 2 x 500)";
  // The chat re-joins on its own whenever the link reports a change; the set-up starts with the video.
  const auto first = std::find_if(w->calls.begin(), w->calls.end(), [](const std::string &c) { return c != "chat.Join(-1)"; });
  ASSERT_NE(first, w->calls.end());
  EXPECT_EQ(*first, "broadcast.Hide");
  // The first number is the table's limit of rebuys, the second how many have been used.
  EXPECT_TRUE(std::find(w->calls.begin(), w->calls.end(), "rebuy.SetUp(5,2)") != w->calls.end());
  // The history's dice are words instead of numbers, so no roll is taken from it and the puck
  // stays off. The join still goes through.
  EXPECT_TRUE(w->hub()->RollsTab_Core_->Rolls.empty());
  EXPECT_EQ(betsUtilities::betsCalculation::PuckValue, 0);
  // Open bets do not depend on the history, so the 15 is put back even though no roll could be
  // read.
  EXPECT_EQ(w->Spot("PLACE 3")->myChipValueWithoutVig, 15);
  w->world.ClearLog(); // the unreadable history is logged as a warning
}

} // namespace
