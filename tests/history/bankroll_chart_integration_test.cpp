// The CHART dialog against the loopback server: a player's rows become the chart, his name goes
// into the path as one encoded segment, a refused answer shows "No records found", and private
// tables' bots and single-player tables ask nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableAgainstTheServer.h"
#include "history/UserWinLoseHistoryData.h"
#include "platform/ui/LineChart.h"
#include "platform/ui/Text.h"
#include "table/UIMFPlayer.h"

namespace {

using nlohmann::json;
using table_world::TableWorld;

// The sign-in registers this token with the server before the socket connects with it.
constexpr const char *kToken = "tok-chart-30";

class ChartAgainstTheServer : public TableAgainstTheServer {
protected:
  void SetUp() override {
    // This hook is static and outlives a test, so one left behind by an earlier test is cleared
    // before the world opens.
    UIMFPlayer::ChartRequested = nullptr;
    OpenWorld();
    SignIn(kToken);
  }

  // The id T9 must match the table named in the server's scripted answers and in the expected
  // path. The type and player count are what decide whether a chart is asked for.
  void Sit(const std::string &type, const std::string &players = "multi") {
    Tables record = TableWorld::TableRecord();
    record.id = "T9";
    record.type = type;
    record.no_of_players = players;
    w->SitPrivate(record, nullptr);
  }
  std::vector<std::string> ChartPathsAsked() {
    std::vector<std::string> asked;
    for (const json &r : server.RestReceived())
      if (r["path"].get<std::string>().find("/user-bankroll-history/") != std::string::npos)
        asked.push_back(r["path"]);
    return asked;
  }
  UserWinLoseHistoryData &Chart() { return *UserWinLoseHistoryData::ins; }
};

TEST_F(ChartAgainstTheServer, RowsOfTheNamedPlayerBecomeTheChart) {
  Sit("group");
  server.Control("bankroll-history",
                 {{"table", "T9"}, {"name", "Ann Lee/x"}, {"rows", {"1,1,50", "1,2,-150", "bad", "2,1,300"}}});
  UIMFPlayer::GetPlayerChart("Ann Lee/x", 200, true);
  EXPECT_EQ(Chart().playerName->text, "Ann Lee/x - Loading Records");
  // The roll count is written when the rows are drawn, so it serves as the sign that the answer
  // arrived. It is 3, not 4, because "bad" is skipped.
  ASSERT_TRUE(w->world.RunUntil([&] { return Chart().HighestRoll->text == "3"; }, 10));
  // The slash in the name has to be sent as %2F; left as it is, it would split the name into two
  // path segments.
  EXPECT_EQ(ChartPathsAsked(), (std::vector<std::string>{"/tables/T9/user-bankroll-history/Ann%20Lee%2Fx"}));
  std::vector<float> values;
  for (const auto &p : Chart().thisChart->model().points)
    values.push_back(p.value);
  // The points are running totals of the results: 50, then 50 - 150 = -100, then -100 + 300 = 200.
  EXPECT_EQ(values, (std::vector<float>{50, -100, 200}));
  EXPECT_EQ(Chart().playerName->text, "Ann Lee/x");
  EXPECT_EQ(Chart().CurrentAmount->text, "+200");
}

TEST_F(ChartAgainstTheServer, ARefusedAnswerShowsNoRecords) {
  Sit("group");
  server.Control("bankroll-history", {{"table", "T9"}, {"name", "Bob"}, {"status", 500}});
  UIMFPlayer::GetPlayerChart("Bob", 0, true);
  ASSERT_TRUE(w->world.RunUntil([&] { return Chart().playerName->text == "Bob - No records found"; }, 10));
  EXPECT_FALSE(Chart().thisChart->model().dataOn);
  // A refusal is final for this call: the request is not repeated.
  EXPECT_EQ(ChartPathsAsked().size(), 1u);
}

TEST_F(ChartAgainstTheServer, BotsOfPrivateTablesAndSinglePlayerTablesAskNothing) {
  Sit("private");
  UIMFPlayer::GetPlayerChart("Iron Cross", 0, true);
  // Nothing is expected to happen, so the world runs on for a while to give an unwanted request
  // time to reach the server before the count.
  w->world.RunFor(1);
  Sit("group", "one");
  UIMFPlayer::GetPlayerChart("Ann", 0, true);
  w->world.RunFor(1);
  EXPECT_TRUE(ChartPathsAsked().empty());
  EXPECT_NE(Chart().playerName->text, "Ann - Loading Records");
}

} // namespace
