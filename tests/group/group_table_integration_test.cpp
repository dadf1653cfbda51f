// The test server's group table seen by bare socket clients: what the admin's and the players' commands
// make the others at the table receive, and what goes nowhere.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ChannelClient.h"
#include "support/TestServer.h"
#include "support/TestWorld.h"

namespace {

using nlohmann::json;
using platform::net::SocketArgs;

// Three clients hold open sockets to one server, and each logs what it receives. Tests issue
// commands through Send and then compare whole logs, so an extra, lacking or reordered message
// fails as surely as a wrong one. A log grows until a test clears it.
class GroupTable : public ::testing::Test {
protected:
  // "ann" starts in the table's connected list, so she hears relays without sending "join-table".
  // "cy" has a socket but no seat, which makes her the outsider until she joins.
  GroupTable() {
    world.SetFrameTime(0.001);
    server.AddTable({{"id", "T1"},
                     {"owner", "boss"},
                     {"type", "group"},
                     {"rules", {{"is_liveTable", true}}},
                     {"connected", {"ann"}}});
    EXPECT_TRUE(ConnectChannelClients(world, server, clients, {"boss", "ann", "cy"}, "tok-table-"));
  }
  // Sends a command and waits for its answer; the server relays right after answering, so a few more
  // milliseconds let the relays arrive.
  void Send(const std::string &who, const char *event, json arg) {
    bool answered = false;
    clients.at(who)->socket->Emit(event, SocketArgs::array({std::move(arg)}),
                                  [&answered](const SocketArgs &) { answered = true; });
    EXPECT_TRUE(world.RunUntil([&] { return answered; }, 5)) << event;
    // The predicate is never true, so this runs the full 0.05 s, about fifty frames of 0.001 s;
    // its result is ignored because running out of time is the expected end.
    world.RunUntil([] { return false; }, 0.05);
  }
  std::vector<std::string> &Got(const std::string &who) { return clients.at(who)->got; }

  // Members are destroyed in reverse order: the clients go first, then the server, and the world
  // last.
  TestWorld world;
  TestServer server;
  ChannelClients clients;
};

TEST_F(GroupTable, TheAdminsComingAndGoingAndHisRoundReachEveryoneAtTheTable) {
  Send("boss", "join-table", "T1");
  EXPECT_EQ(
      Got("ann"),
      std::vector<std::string>{
          R"(table.active {"a":"table.admin.joined","d":{"is_liveTable":true,"screen_name":"boss","table_id":"T1"}})"});
  Got("ann").clear();
  server.Control("group-results", {{"table_id", "T1"}, {"results", {{"ann", {{"bankroll", 990}}}}}});
  Send("boss", "place-your-bets", {{"table_id", "T1"}, {"sync_id", "s"}});
  Send("boss", "no-more-bets",
       {{"table_id", "T1"}, {"sync_id", "s"}, {"full_call", true}, {"full_roll", false}});
  Send("boss", "roll-dice", {{"table_id", "T1"}, {"sync_id", "s"}});
  const std::vector<std::string> round = {
      R"(table.active {"a":"bets.open","d":{"table_id":"T1"}})",
      R"(table.active {"a":"bets.closed","d":{"full_call":true,"full_roll":false,"table_id":"T1"}})",
  };
  // The boss's log was not cleared after his join, so this exact match also shows that he got no
  // "table.admin.joined" for himself. "roll-dice" adds no "table.active" message.
  EXPECT_EQ(Got("boss"), round) << "the admin hears his own round too";
  std::vector<std::string> ann = round;
  ann.push_back(R"(private {"a":"round.results","d":{"bankroll":990,"table_id":"T1"}})");
  EXPECT_EQ(Got("ann"), ann) << "only a player with a scripted result gets one";
  EXPECT_TRUE(Got("cy").empty()) << "not at the table";
  Got("ann").clear();
  Send("boss", "leave-table", "T1");
  EXPECT_EQ(
      Got("ann"),
      std::vector<std::string>{
          R"(table.active {"a":"table.admin.left","d":{"is_liveTable":true,"screen_name":"boss","table_id":"T1"}})"});
}

TEST_F(GroupTable, APlayersJoinIsAPlayersAndHisRoundCommandsGoNowhere) {
  Send("boss", "join-table", "T1");
  Got("ann").clear();
  Send("cy", "join-table", "T1");
  const std::string joined = R"(table.active {"a":"table.joined","d":{"screen_name":"cy","table_id":"T1"}})";
  EXPECT_EQ(Got("ann"), std::vector<std::string>{joined});
  EXPECT_EQ(Got("boss"), std::vector<std::string>{joined});
  // Clears cy's log as well, so the loop at the end can demand silence from all three.
  for (auto &[name, c] : clients)
    c->got.clear();
  Send("ann", "place-your-bets", {{"table_id", "T1"}});
  Send("ann", "no-more-bets", {{"table_id", "T1"}});
  // A refused command of the admin changes nothing either.
  server.Script("place-your-bets", {"refuse"});
  Send("boss", "place-your-bets", {{"table_id", "T1"}});
  // Send has already checked that each command was answered, the refused one included, so an empty
  // log means nothing was relayed, not that the server never replied.
  for (auto &[name, c] : clients)
    EXPECT_TRUE(c->got.empty()) << name;
}

TEST_F(GroupTable, EachPlayersMyBetsAreKept) {
  Send("ann", "my-bets", {{"table_id", "T1"}, {"bets", {{{"type", "PLACE"}, {"bet_amount", 10}}}}});
  Send("ann", "my-bets", {{"table_id", "T1"}, {"bets", json::array()}});
  Send("cy", "my-bets", {{"table_id", "T9"}, {"bets", json::array()}});
  // One entry per send, in order: ann's empty second list is appended and does not replace the
  // first. cy is absent because her bets named T9.
  EXPECT_EQ(server.Query("group-bets?table=T1"),
            json({{"ann", {{{{"type", "PLACE"}, {"bet_amount", 10}}}, json::array()}}}));
}

} // namespace
