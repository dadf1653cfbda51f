// The rolls tab the app builds, against the loopback server: a join with compact history fills the
// tabs and the statistics, the list's bottom pages older rolls in, a roll after a gap mends it from
// page 0, and a refused or garbled page keeps the rows.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../table/HeaderWorld.h"
#include "TableAgainstTheServer.h"
#include "history/RollsTab_Core.h"
#include "history/ShooterTab_Core.h"
#include "history/TabRollData.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/services/Reachability.h"
#include "platform/store/Settings.h"
#include "session/SocketCallsManager.h"
#include "session/TSocketManager.h"
#include "support/TestServer.h"
#include "table/InGame_TableStats.h"
#include "ui/RecyclableScrollRect.h"

namespace {

using header_world::Built;
using nlohmann::json;

// The same token signs the player in and is looked for in the page request's authorization header.
constexpr const char *kToken = "tok-rolls-28";

// The table's rolls, newest first: shooters of six rolls each, every turn ended by a seven-out.
std::vector<json> TableRolls(int count) {
  // Counting down puts the newest roll first, as the rolls tab keeps them. For 83 rolls the first
  // has i = 82, which is shooter 82 / 6 + 1 = 14 and roll 82 % 6 + 1 = 5.
  std::vector<json> rolls;
  for (int i = count - 1; i >= 0; --i) {
    const int shooter = i / 6 + 1, roll = i % 6 + 1;
    const bool last = roll == 6;
    rolls.push_back({{"dice_one", last ? 3 : 2},
                     {"dice_two", last ? 4 : 2},
                     {"puck_number", roll == 1 ? 0 : 8},
                     {"shooter_number", shooter},
                     {"roll_number", roll},
                     {"bankroll_change", roll == 3 ? 15 : (last ? -20 : 0)},
                     {"color", last ? "RR" : "W"}});
  }
  return rolls;
}

// Runs the built tabs against a live loopback server, with helpers that join, scroll and read back
// what the server was asked.
class RollsAgainstTheServer : public TableAgainstTheServer {
protected:
  // The tabs are hooked to the hub before any join, because the join's compact history is handed
  // to whatever the hub points at. TabRollData is claimed with LastWins so that this world's copy
  // replaces one left by an earlier test.
  void SetUp() override {
    OpenWorld();
    header_world::UseBuiltHeader(*w); // the side bar that opens the rolls tab
    UIManager *hub = w->hub();
    rolls = Built<RollsTab_Core>(*w, "Table");
    hub->RollsTab_Core_ = rolls;
    hub->ShootersTab_Core = Built<ShooterTab_Core>(*w, "Table");
    hub->RollDistribution = Built<InGame_RollDistribution>(*w, "Table");
    platform::ClaimInstance(TabRollData::ins, Built<TabRollData>(*w, "Table"), platform::InstancePolicy::LastWins);
    SignIn(kToken);
  }

  // Joins a group table whose server holds `all` rolls; the join carries the newest 50 from `from`.
  void Join(const std::vector<json> &all, std::size_t from = 0) {
    // The server gets the full list for its pages, while the join carries just a slice of it. A
    // from above zero leaves the newest rolls out of the join, and the upper end is held to the
    // list's size. The distribution's counts add up to 83 whatever the list's length.
    server.Control("roll-pages", {{"table", "T9"}, {"rolls", all}});
    const std::vector<json> joined(all.begin() + static_cast<long>(from),
                                   all.begin() + static_cast<long>(std::min(all.size(), from + 50)));
    JoinGroup({{"rolls", joined},
               {"shooters", {{{"all", 4}, {"shooter_number", 14}, {"win_loss", 15}}}},
               {"distribution",
                {{{"count", 60}, {"puck_number", 1}, {"dice_one", 2}, {"dice_two", 2}},
                 {{"count", 20}, {"puck_number", 0}, {"dice_one", 3}, {"dice_two", 4}},
                 {{"count", 3}, {"puck_number", 1}, {"dice_one", 3}, {"dice_two", 4}}}}});
    w->world.RunFor(0.2);
  }

  void ScrollToTheBottom() {
    auto *view = rolls->LazyLoad._recyclableScrollRect.get();
    // The position is forced to the bottom every frame until loading starts. The limit of 300
    // frames matters when nothing is left to load, since the flag then never rises and the loop
    // still has to end.
    for (int i = 0; i < 300 && !rolls->LazyLoad.LoadingBottom_Data; ++i) {
      view->set_verticalNormalizedPosition(0);
      w->world.Frames(1);
    }
  }

  // Filters the server's log by path, so requests made for other reasons do not disturb the
  // counts.
  std::vector<json> RollPagesAsked() {
    std::vector<json> asked;
    for (const json &r : server.RestReceived())
      if (r["path"].get<std::string>().find("/roll_history/") != std::string::npos)
        asked.push_back(r);
    return asked;
  }

  // Names a row by shooter and roll, such as s14r5. The row must exist, since the index is not
  // checked.
  std::string Key(int i) const {
    const auto &r = rolls->Rolls_Tab[static_cast<std::size_t>(i)];
    return "s" + std::to_string(r.shooter_number) + "r" + std::to_string(r.roll_number);
  }

  RollsTab_Core *rolls = nullptr;
};

TEST_F(RollsAgainstTheServer, AJoinFillsTheTabsAndTheBottomPagesOlderRollsIn) {
  Join(TableRolls(83));
  EXPECT_EQ(rolls->Get_TotalRows(), 50);
  EXPECT_EQ(rolls->AdditionalPages, 83) << "the sum of the distribution's counts";
  EXPECT_EQ(w->hub()->GameTableStats->rolls, 83);
  EXPECT_EQ(rolls->Current_Shooter, 14);
  EXPECT_EQ(w->hub()->ShootersTab_Core->Shooters_Tab.size(), 1u);
  EXPECT_TRUE(RollPagesAsked().empty());

  ScrollToTheBottom();
  ASSERT_TRUE(w->world.RunUntil([&] { return rolls->Get_TotalRows() == 83; }, 10));
  const auto asked = RollPagesAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]["url"], "/tables/table/T9/roll_history/1?compress=1&header=true");
  EXPECT_EQ(asked[0]["headers"]["authorization"], std::string("Bearer ") + kToken);
  // The join ended at index 49 and page 1 carries on at index 50 with the roll just before it, so
  // the seam has neither a gap nor a repeat.
  EXPECT_EQ(Key(49), "s6r4");
  EXPECT_EQ(Key(50), "s6r3");
  EXPECT_EQ(Key(82), "s1r1");
  // The first fetch has to be over before scrolling again, or a missing second request could be
  // explained by the fetch still running.
  EXPECT_TRUE(w->world.RunUntil([&] { return !rolls->LazyLoad.dataFetchInProgress; }, 5));

  ScrollToTheBottom();
  w->world.RunFor(2);
  EXPECT_EQ(RollPagesAsked().size(), 1u) << "every roll is held";
}

TEST_F(RollsAgainstTheServer, ARoundResultLeavingAGapMendsItFromPageZero) {
  const std::vector<json> all = TableRolls(83);
  Join(all, 2); // the two newest rolls came after the join's history was taken
  ASSERT_EQ(Key(0), "s14r3");
  auto newest = velmora::wire::ReadRecord<Velmora::Type::TableRoll>(all[0]);
  ASSERT_TRUE(newest.has_value());
  // The count is raised by hand before the roll is added, taking it from 83 to 84. The mended roll
  // adds one more, which gives the 85 expected below.
  rolls->AdditionalPages += 1;
  // The tab holds s14r3 as its newest row and is given s14r5, so s14r4 is missing and page 0 is
  // asked for. The 50 joined rows, the new roll and the mended one make 52.
  rolls->Add_Roll(*newest);
  ASSERT_TRUE(w->world.RunUntil([&] { return rolls->Get_TotalRows() == 52; }, 10));
  const auto asked = RollPagesAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]["url"], "/tables/table/T9/roll_history/0?compress=1&header=true");
  EXPECT_EQ(Key(0), "s14r5");
  EXPECT_EQ(Key(1), "s14r4");
  EXPECT_EQ(Key(2), "s14r3");
  EXPECT_EQ(rolls->AdditionalPages, 85);
}

TEST_F(RollsAgainstTheServer, ARefusedOrGarbledPageKeepsTheRowsAndEndsLoading) {
  Join(TableRolls(83));
  // Both failures run on the same table, so the second also proves that the first left loading
  // free to start again. The garbled answer has status 200 but its JSON is cut short, so it fails
  // in reading and not by its status.
  for (const bool refused : {true, false}) {
    if (refused)
      server.ScriptRest("GET", "/tables/table/T9/roll_history/1", 500, json{{"success", false}});
    else
      server.ScriptRest("GET", "/tables/table/T9/roll_history/1", 200, "{\"roll_history\": 7");
    // Earlier requests stay in the server's log, so the pass waits for one more than it found
    // instead of a fixed number.
    const std::size_t before = RollPagesAsked().size();
    ScrollToTheBottom();
    ASSERT_TRUE(w->world.RunUntil([&] { return RollPagesAsked().size() == before + 1; }, 10)) << refused;
    EXPECT_TRUE(w->world.RunUntil([&] { return !rolls->LazyLoad.dataFetchInProgress; }, 5)) << refused;
    EXPECT_EQ(rolls->Get_TotalRows(), 50) << refused;
    EXPECT_FALSE(rolls->LazyLoad.LoadingBottom_Data) << refused;
  }
}

} // namespace
