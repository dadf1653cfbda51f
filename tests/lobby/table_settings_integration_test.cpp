// The table settings screen against the loopback game server: a refused create is posted again 8 s
// later and accepted, Play joins the id the server gave, and a published table's Save keeps its type
// and publishing.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "lobby/InMenu_TableJoin_Manager.h"
#include "lobby/InMenu_TableSettings.h"
#include "lobby/TableSettings.h"
#include "session/AppManager.h"
#include "support/StartUpWorld.h"
#include "support/TestServer.h"

namespace {

using json = nlohmann::json;

// Each test gets its own loopback server and a client that has signed in as ann, the owner of the
// stored table L1, and is connected before the body runs.
class SettingsAgainstTheServer : public ::testing::Test {
protected:
  SettingsAgainstTheServer() : w(start_up::Options{&server}) {
    AppManager::IsPublisher = true;
    server.AddAccount("ann", "pw-9");
    server.AddTable({{"id", "L1"}, {"owner", "ann"}, {"type", "published"}, {"published_date", 1700000000},
                     {"rules", {{"name", "Ann live"}}}});
    server.SetPing(100, 600000);
    w.Credential("ann", "pw-9");
    w.Start();
    // The connection is waited for, up to 10 s. EXPECT is used because a gtest ASSERT needs a
    // return, which a constructor does not allow.
    EXPECT_TRUE(w.world->RunUntil([&] { return w.State() == ServerGameState::SocketConnected; }, 10));
  }
  // The flag is static and would otherwise carry over into later tests in the same process.
  ~SettingsAgainstTheServer() override { AppManager::IsPublisher = false; }

  // Paths are compared whole, so "/tables" does not count a request to "/tables/L1". A matching
  // request must have a JSON body, or the parse throws.
  std::vector<json> Sent(const std::string &method, const std::string &path) {
    std::vector<json> out;
    for (const auto &r : server.RestReceived())
      if (r["method"] == method && r["path"] == path)
        out.push_back(json::parse(r["body"].get<std::string>()));
    return out;
  }
  TableSettings *ts() { return TableSettings::ins; }
  void Name(const std::string &n) { ts()->UIController->GeneralSettings->TableName->field->set_text(n); }

  // Declared before the client world, which takes its address in the constructor. Members are
  // destroyed in reverse, so the server also outlives the client.
  TestServer server;
  start_up::StartUpWorld w;
};

TEST_F(SettingsAgainstTheServer, RefusedCreateIsPostedAgainAndPlayJoinsTheNewTable) {
  // Only the next table write is refused, so the second post of the same create goes through.
  server.Control("table-writes/refuse", {{"count", 1}});
  ts()->Open_NewGroupTable();
  Name("Evening Dice");
  ts()->PlayTable();
  ASSERT_TRUE(w.world->RunUntil([&] { return Sent("POST", "/tables").size() == 1; }, 5));
  // Six seconds after the first post is still inside the 8 s wait, so the count must stay at one.
  // The wait of up to 5 s that follows reaches 11 s, past the second post.
  w.world->RunFor(6);
  EXPECT_EQ(Sent("POST", "/tables").size(), 1u);
  ASSERT_TRUE(w.world->RunUntil([&] { return !ts()->Busy(); }, 5));
  const auto posts = Sent("POST", "/tables");
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[1]["name"], "Evening Dice");
  EXPECT_EQ(w.join()->CurrentJoinTableID, "created-1");
}

TEST_F(SettingsAgainstTheServer, SaveOfAPublishedTableSendsPatchWithItsPublishing) {
  Tables t;
  t.id = "L1";
  t.name = "Ann live";
  t.type = "published";
  t.starting_bankroll = 1500;
  t.bet_min = 15;
  t.bet_max = 5000;
  t.max_hops = 250;
  t.payout_whole = true;
  t.published = true;
  t.published_url = "https://live.example/ann";
  t.published_date = 1700000000;
  ts()->OpenSettings(t);
  ts()->SaveTable();
  ASSERT_TRUE(w.world->RunUntil([&] { return !ts()->Busy(); }, 5));
  const auto patches = Sent("PATCH", "/tables/L1");
  ASSERT_EQ(patches.size(), 1u);
  EXPECT_EQ(patches[0]["type"], "published");
  EXPECT_EQ(patches[0]["published"], true);
  EXPECT_EQ(patches[0]["published_url"], "https://live.example/ann");
  EXPECT_EQ(patches[0]["published_date"], 1700000000);
  // L1 is the only table the server was given, so index 0 is the patched one. This shows the
  // publishing arrived in its stored rules, not only in the request.
  EXPECT_EQ(server.Tables()[0]["rules"]["published_url"], "https://live.example/ann");
}

} // namespace
