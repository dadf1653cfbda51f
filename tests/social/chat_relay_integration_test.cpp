// The test server's table chat: who of a group table receives a "table-message" or a "private-message",
// and that the server, not the sender, names the sender and the table; and the live table's
// "table.admin.joined" that every open socket hears.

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

using platform::net::SocketArgs;

class ChatRelay : public ::testing::Test {
protected:
  ChatRelay() {
    world.SetFrameTime(0.001);
    server.AddTable({{"id", "T1"}, {"owner", "boss"}, {"type", "group"}, {"connected", {"boss", "ann", "cy"}}});
    EXPECT_TRUE(ConnectChannelClients(world, server, players, {"boss", "ann", "cy", "dee"}, "tok-chat-"));
  }
  // Sends, then lets the server's relays arrive.
  void Send(const std::string &who, const char *event, nlohmann::json body) {
    players.at(who)->socket->Emit(event, SocketArgs::array({body}), [](const SocketArgs &) {});
    world.RunUntil([&] { return false; }, 0.3);
  }
  std::vector<std::string> &Got(const std::string &who) { return players.at(who)->got; }

  TestWorld world;
  TestServer server;
  ChannelClients players;
};

TEST_F(ChatRelay, ATableMessageReachesTheTablesPlayersAndItsSenderWithTheServersSenderAndTable) {
  Send("ann", "table-message",
       {{"table_id", "T1"}, {"message", "hi"}, {"jsonData", ""}, {"messageType", 0}, {"from", "boss"}});
  const std::string expected =
      R"(table.active {"a":"message.table","d":{"from":"ann","jsonData":"","message":"hi","messageType":0,"table_id":"T1"}})";
  EXPECT_EQ(Got("boss"), std::vector<std::string>{expected});
  EXPECT_EQ(Got("cy"), std::vector<std::string>{expected});
  // The sender hears his own line back, as from the game server.
  EXPECT_EQ(Got("ann"), std::vector<std::string>{expected});
  EXPECT_TRUE(Got("dee").empty());
}

TEST_F(ChatRelay, APrivateMessageReachesOnlyThePlayerNamed) {
  Send("ann", "private-message",
       {{"table_id", "T1"}, {"to", "boss"}, {"message", ""}, {"jsonData", ""}, {"messageType", 8}});
  EXPECT_EQ(Got("boss"),
            std::vector<std::string>{
                R"(private {"a":"message.private","d":{"from":"ann","jsonData":"","message":"","messageType":8,"table_id":"T1"}})"});
  EXPECT_TRUE(Got("cy").empty());
}

TEST_F(ChatRelay, NothingGoesOutFromAPlayerAwayFromTheTableOrForAnUnknownTable) {
  Send("dee", "table-message", {{"table_id", "T1"}, {"message", "hi"}, {"messageType", 0}});
  Send("dee", "private-message", {{"table_id", "T1"}, {"to", "boss"}, {"messageType", 8}});
  Send("ann", "table-message", {{"table_id", "T9"}, {"message", "hi"}, {"messageType", 0}});
  // A player not at the table is not reached by name either.
  Send("ann", "private-message", {{"table_id", "T1"}, {"to", "dee"}, {"messageType", 8}});
  for (const char *name : {"boss", "ann", "cy", "dee"})
    EXPECT_TRUE(Got(name).empty()) << name;
}

TEST_F(ChatRelay, EveryOpenSocketHearsThatALiveTablesAdminWentLive) {
  players.at("dee")->socket->On("table.general", [this](const SocketArgs &args, const platform::net::AckReply &) {
    players.at("dee")->got.push_back("table.general " + args[0].dump());
  });
  EXPECT_EQ(server.Control("admin-went-live", {{"table_id", "L9"}, {"admin", "boss"}})["sent"], 4);
  world.RunUntil([&] { return !Got("dee").empty(); }, 5);
  EXPECT_EQ(Got("dee"),
            std::vector<std::string>{
                R"(table.general {"a":"table.admin.joined","d":{"is_liveTable":true,"screen_name":"boss","table_id":"L9"}})"});
}

} // namespace
