// The rank tab the app builds, against the loopback server: joining a group table loads the first
// page of its leaderboard for the newest roll (after a seven-out, roll 0 of the next shooter; with no
// roll, 0 of shooter 0), and the rows show the server's list sorted, without duplicates, with the user.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../table/HeaderWorld.h"
#include "TableAgainstTheServer.h"
#include "history/RankTab_Core.h"
#include "history/RollsTab_Core.h"

namespace {

using header_world::Built;
using nlohmann::json;

constexpr const char *kToken = "tok-rank-29";

json Roll(int shooter, int roll, int d1, int d2, int puck, const char *color) {
  return {{"dice_one", d1},         {"dice_two", d2}, {"puck_number", puck}, {"shooter_number", shooter},
          {"roll_number", roll},    {"bankroll_change", 0}, {"color", color}};
}

// With no result the win_loss key is left out altogether, not sent as null or 0. Rank is 0 for all
// entries, so it can't give the tests their expected order.
json Entry(const std::string &name, std::optional<float> result, bool connected) {
  json e{{"rank", 0}, {"screen_name", name}, {"bankroll", 1000}, {"rebuys", 0}, {"is_connected", connected}};
  if (result)
    e["win_loss"] = *result;
  return e;
}

class RankAgainstTheServer : public TableAgainstTheServer {
protected:
  // The built tabs replace the hub's before anyone signs in or joins, so the hub and the tests
  // look at the same ranking and rolls.
  void SetUp() override {
    OpenWorld();
    header_world::UseBuiltHeader(*w);
    UIManager *hub = w->hub();
    hub->RollsTab_Core_ = Built<RollsTab_Core>(*w, "Table");
    rank = Built<RankTab_Core>(*w, "Table");
    hub->RankTab_Core_ = rank;
    SignIn(kToken);
  }

  // The leaderboard answer is set before joining because joining itself sends the request. Bob is
  // listed twice, with 40 and then 10, and ann not at all. The first wait is for rows, the second
  // for the fetch to finish, so a test starts with no load running.
  void Join(const std::vector<json> &rolls) {
    server.Control("leaderboard", {{"table", "T9"},
                                   {"players", {Entry("bob", 40, true), Entry("cy", std::nullopt, false),
                                                Entry("dan", 75, true), Entry("bob", 10, false)}},
                                   {"total_players", 5}});
    JoinGroup({{"rolls", rolls}, {"connected_players", {"ann", "bob"}}});
    ASSERT_TRUE(w->world.RunUntil([&] { return rank->rankTab.size() >= 3; }, 10));
    ASSERT_TRUE(w->world.RunUntil([&] { return !rank->lazyLoad.dataFetchInProgress; }, 5));
  }

  // Filters on the path but returns the whole url, so tests can compare the query, in the order
  // the server lists its requests.
  std::vector<std::string> LeaderboardAsked() {
    std::vector<std::string> asked;
    for (const json &r : server.RestReceived())
      if (r["path"].get<std::string>().find("/leaderboard/") != std::string::npos)
        asked.push_back(r["url"].get<std::string>());
    return asked;
  }

  // Writes each row as name and result, cut to a whole number, with "-" for a missing result, so
  // that 0 and no result stay distinct.
  std::string Order() const {
    std::string out;
    for (const auto &p : rank->rankTab)
      out += (out.empty() ? "" : ", ") + p.screen_name + " " +
             (p.win_loss ? std::to_string(static_cast<int>(*p.win_loss)) : std::string("-"));
    return out;
  }

  RankTab_Core *rank = nullptr;
};

TEST_F(RankAgainstTheServer, WithoutARollItAsksForRollZeroOfShooterZero) {
  Join({});
  EXPECT_EQ(LeaderboardAsked(), std::vector<std::string>{"/tables/T9/leaderboard/50/1/?roll=0&shooter=0&latestRoll=True"});
  // Bob keeps 40 and his second entry is dropped; ann is added with 0, ahead of cy, who has no
  // result.
  EXPECT_EQ(Order(), "dan 75, bob 40, ann 0, cy -");
  EXPECT_EQ(rank->TotalPlayers, 5);
  EXPECT_TRUE(rank->IsPlayerOnline("ann"));
}

TEST_F(RankAgainstTheServer, AfterASevenOutItAsksForRollZeroOfTheNextShooter) {
  // Rolls are given newest first: 3 and 4 make seven while the puck is on 8, which ends shooter
  // 3's turn, hence shooter 4 in the request.
  Join({Roll(3, 6, 3, 4, 8, "RR"), Roll(3, 5, 2, 6, 8, "W")});
  EXPECT_EQ(LeaderboardAsked(), std::vector<std::string>{"/tables/T9/leaderboard/50/1/?roll=0&shooter=4&latestRoll=True"});
}

TEST_F(RankAgainstTheServer, AServerErrorKeepsTheRowsAndTheNextPlaceYourBetsAsksAgain) {
  Join({Roll(2, 3, 2, 2, 4, "W")});
  EXPECT_EQ(LeaderboardAsked().back(), "/tables/T9/leaderboard/50/1/?roll=3&shooter=2&latestRoll=True");
  server.Control("leaderboard", {{"table", "T9"}, {"status", 500}});
  rank->Refresh("7", false);
  // The count grows as soon as the server has the request, so the next wait lets the failed answer
  // be handled before the rows are checked.
  ASSERT_TRUE(w->world.RunUntil([&] { return LeaderboardAsked().size() == 2; }, 10));
  ASSERT_TRUE(w->world.RunUntil([&] { return !rank->lazyLoad.dataFetchInProgress; }, 5));
  EXPECT_EQ(Order(), "dan 75, bob 40, ann 0, cy -");
  EXPECT_EQ(rank->currentID, w->hub()->RollsTab_Core_->Get_LastRollAllID()) << "the old id is back";
  // Passes the same id as the failed call and must still send a third request, so a failed load
  // may not leave "7" behind as the current id.
  rank->Refresh("7", false);
  ASSERT_TRUE(w->world.RunUntil([&] { return LeaderboardAsked().size() == 3; }, 10));
}

} // namespace
