/*
 * Checks the list of shooters: how its rows read, how rolls and new shooters change it, and how
 * pages from the server are merged into it. Started fills the list newest first, and the number of
 * the newest shooter also serves as the count of all shooters. Fetches start from the bottom of
 * the list or from the refresh button and go out after a delay on the manual clock, where a fake
 * HTTP client catches them. Answers are merged by shooter number, so a page may overlap the held
 * rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ShootersWorld.h"
#include "history/RollsTab_Core.h"
#include "support/FakeHttpClient.h"
#include "table/spriteEdit.h"

namespace {

using shooters_world::Numbers;
using shooters_world::Shooter;
using shooters_world::Shooters;
using shooters_world::ShootersWorld;
using Velmora::Type::TableRoll;

TableRoll Roll(int shooter, double change = 0) {
  TableRoll roll;
  roll.dice_one = 3;
  roll.dice_two = 3;
  roll.shooter_number = shooter;
  roll.bankroll_change = change;
  return roll;
}

// Builds a page as the server sends it, by columns. The values of each row must stand in the order
// of the column names below, and ActualPasses is left blank, so no pass count is carried.
std::string PageBody(const std::vector<ShooterStats_New> &shooters, int page = 0) {
  std::vector<std::vector<std::string>> rows;
  for (const ShooterStats_New &s : shooters)
    rows.push_back({std::to_string(s.all), std::to_string(s.green_11), std::to_string(s.green_7),
                    std::to_string(s.green_other), std::to_string(s.shooter_number), std::to_string(s.win_loss),
                    ""});
  return nlohmann::json{{"shooters", table_world::Columnar({"all", "green_11", "green_7", "green_other",
                                                            "shooter_number", "win_loss", "ActualPasses"},
                                                           rows)},
                        {"page_size", 50},
                        {"page_number", page}}
      .dump();
}

// The colour is a pointer to a member of spriteEdit, so the table can name it here and the value
// is read from the live instance only when the row is checked.
struct RowCase {
  const char *name;
  bool crapless, payoutWhole;
  ShooterStats_New shooter;
  const char *passes, *amount;
  platform::ui::Color spriteEdit::*color;
};

// Passes in a crapless game leave out the elevens, so 5 with 2 elevens shows as P:3. A win gets a
// plus sign, an even result is a bare 0, and exact payouts show two decimals, 25.5 as +25.50.
TEST(ShootersTab, RowsShowTheShooterItsPassesRollsAndTheUsersResult) {
  const RowCase cases[] = {
      {"traditional win", false, true, Shooter(12, 7, 25, 5, 2), "P:5", "+25", &spriteEdit::greenColor},
      {"crapless less its elevens", true, true, Shooter(12, 7, 25, 5, 2), "P:3", "+25", &spriteEdit::greenColor},
      {"loss", false, true, Shooter(12, 7, -10), "P:0", "-10", &spriteEdit::redColor},
      {"even", false, true, Shooter(12, 7, 0), "P:0", "0", &spriteEdit::whiteColor},
      {"exact payouts", false, false, Shooter(12, 7, 25.5f), "P:0", "+25.50", &spriteEdit::greenColor},
  };
  for (const RowCase &c : cases) {
    ShootersWorld s(c.crapless, c.payoutWhole);
    s.tab->Started({c.shooter, Shooter(11), Shooter(10)}, {});
    s.ShowTab();
    const auto rows = s.Rows();
    ASSERT_EQ(rows.size(), 3u) << c.name;
    EXPECT_EQ(rows[0]->_shooter->text, "S12") << c.name;
    EXPECT_EQ(rows[0]->_PlayerName->text, "Shooter# 12") << c.name;
    EXPECT_EQ(rows[0]->_Passes->text, c.passes) << c.name;
    EXPECT_EQ(rows[0]->_Rolls->text, "R:7") << c.name;
    EXPECT_EQ(rows[0]->_Amount->text, c.amount) << c.name;
    EXPECT_EQ(rows[0]->_Amount->color, spriteEdit::ins->*c.color) << c.name;
    // Odd rows take the first colour, even rows the second.
    EXPECT_EQ(rows[1]->_Background_Row_Rolls->color, rows[1]->Background_Color_1) << c.name;
    EXPECT_EQ(rows[2]->_Background_Row_Rolls->color, rows[2]->Background_Color_2) << c.name;
    EXPECT_EQ(s.ShooterCount(), 12) << c.name;
    EXPECT_FLOAT_EQ(s.ShooterWin(), c.shooter.win_loss) << c.name;
  }
}

TEST(ShootersTab, RollsCountForTheNewestShooterAndNewShootersGoOnTop) {
  ShootersWorld s;
  s.tab->Started({Shooter(12, 7), Shooter(11, 3)}, {});
  s.ShowTab();

  // Shooter 11 is no longer the newest, so this roll changes neither row, not even that of shooter
  // 11 itself.
  s.tab->AddRoll_LastShooter(Roll(11, 40), true);
  EXPECT_EQ(s.tab->Shooters_Tab[0].all, 7);
  EXPECT_EQ(s.tab->Shooters_Tab[1].all, 3);

  // The flag marks a made pass. Two rolls take the count from 7 to 9, the results add up to 25 - 5
  // = 20, and only the first raises the passes to 1.
  s.tab->AddRoll_LastShooter(Roll(12, 25), true);
  s.tab->AddRoll_LastShooter(Roll(12, -5), false);
  EXPECT_EQ(s.tab->Shooters_Tab[0].all, 9);
  EXPECT_FLOAT_EQ(s.tab->Shooters_Tab[0].win_loss, 20);
  EXPECT_FLOAT_EQ(s.tab->Shooters_Tab[0].ActualPasses, 1);
  EXPECT_FLOAT_EQ(s.ShooterWin(), 20);
  EXPECT_EQ(s.Rows()[0]->_Rolls->text, "R:9");
  EXPECT_EQ(s.Rows()[0]->_Passes->text, "P:1");
  EXPECT_EQ(s.Rows()[0]->_Amount->text, "+20");

  ShooterStats_New next = Shooter(13, 1, -10);
  s.tab->Add_Shooter(next);
  ShooterStats_New carried = Shooter(14, 1, 0, 6);
  carried.ActualPasses = 2.7f;
  s.tab->Add_Shooter(carried);
  // The list gets some frames to show the added shooters before its top row is read.
  s.w.world.Frames(10);
  EXPECT_EQ(Numbers(s.tab->Shooters_Tab), (std::vector<int>{14, 13, 12, 11}));
  EXPECT_FLOAT_EQ(s.tab->Shooters_Tab[0].ActualPasses, 2); // a carried count is cut to whole passes
  EXPECT_FLOAT_EQ(s.tab->Shooters_Tab[1].ActualPasses, 0); // none carried: the server's counts
  EXPECT_EQ(s.tab->Shooter_Number, 14);
  EXPECT_EQ(s.ShooterCount(), 14);
  EXPECT_EQ(s.Rows()[0]->_shooter->text, "S14");
}

// The check compares the shooter of the newest roll with the newest shooter held. It reports
// nothing wrong when either side is missing or the held shooter is numbered 0, since there is
// nothing to compare.
TEST(ShootersTab, TheTopIsWrongOnlyWhenTheNewestRollIsAnotherShooters) {
  struct Case {
    const char *name;
    std::vector<ShooterStats_New> held;
    std::optional<int> newestRoll;
    bool wrong;
  };
  const Case cases[] = {
      {"no shooters", {}, 5, false},
      {"newest numbered 0", {Shooter(0)}, 5, false},
      {"no rolls", {Shooter(4)}, std::nullopt, false},
      {"same shooter", {Shooter(4), Shooter(3)}, 4, false},
      {"a later shooter rolled", {Shooter(4), Shooter(3)}, 5, true},
  };
  for (const Case &c : cases) {
    ShootersWorld s;
    s.tab->Shooters_Tab = c.held;
    s.w.hub()->RollsTab_Core_->Rolls.clear();
    if (c.newestRoll)
      s.w.hub()->RollsTab_Core_->Rolls.push_back(Roll(*c.newestRoll));
    EXPECT_EQ(s.tab->RefreshTheTopListIfWrong(), c.wrong) << c.name;
  }
}

// A page that adds at least one shooter leaves the page counter alone, and one that adds none sets
// it back from 3 to 2. The callback runs once either way. Newer shooters go on top and older ones
// below, so the first row still gives the shooter count.
TEST(ShootersTab, PagesMergeByShooterNumberAndSkipHeldOnes) {
  struct Case {
    const char *name;
    std::vector<ShooterStats_New> page;
    std::vector<int> held;
    int counterChange;
  };
  const Case cases[] = {
      {"older page", {Shooter(11), Shooter(10), Shooter(9)}, {12, 11, 10, 9}, 0},
      {"newer shooters of a refresh", {Shooter(14), Shooter(13), Shooter(12)}, {14, 13, 12, 11}, 0},
      {"listed twice", {Shooter(10), Shooter(10)}, {12, 11, 10}, 0},
      {"fully known", {Shooter(12), Shooter(11)}, {12, 11}, -1},
      {"empty", {}, {12, 11}, -1},
  };
  for (const Case &c : cases) {
    ShootersWorld s;
    s.tab->Started({Shooter(12), Shooter(11)}, {});
    s.tab->Shooters_CurrentTab = 3;
    int done = 0;
    ShooterStats page;
    page.shooters = c.page;
    s.tab->Add_ShooterList(page, [&] { ++done; });
    EXPECT_EQ(done, 1) << c.name;
    EXPECT_EQ(Numbers(s.tab->Shooters_Tab), c.held) << c.name;
    EXPECT_EQ(s.tab->Shooters_CurrentTab, 3 + c.counterChange) << c.name;
    EXPECT_EQ(s.tab->Shooter_Number, c.held.front()) << c.name;
    EXPECT_EQ(s.ShooterCount(), c.held.front()) << c.name;
  }
}

// The fetches through the REST client, on the manual clock.
struct Paged : ShootersWorld {
  FakeHttpClient http;
};

TEST(ShootersTab, APageIsAskedTwoSecondsAfterTheBottomAndAppended) {
  Paged s;
  s.tab->Started(Shooters(120, 71), {}); // 50 of 120 held
  s.ShowTab();
  bool done = false;
  s.tab->LoadMoreData([&] { done = true; });
  // The two runs bracket the delay: nothing may be sent by 1.9 s, and the request must be out by
  // 2.1 s.
  s.w.world.RunFor(1.9);
  EXPECT_TRUE(s.http.requests().empty());
  s.w.world.RunFor(0.2);
  ASSERT_EQ(s.http.requests().size(), 1u);
  const auto &request = s.http.last();
  // 50 held: the second page, where the first shooter not held is.
  EXPECT_NE(request.url.find("tables/table/T7/shooters/1?compress=1&header=true"), std::string::npos)
      << request.url;
  EXPECT_NE(std::find(request.headers.begin(), request.headers.end(),
                      std::pair<std::string, std::string>{"Authorization", "Bearer tok-shooters"}),
            request.headers.end());
  // The page carries shooters 70 to 21, which join directly below the held 71 and bring the rows
  // from 50 to 100.
  s.http.Answer(s.http.requests()[0].id, FakeHttpClient::Ok(PageBody(Shooters(70, 21), 1)));
  s.w.world.RunFor(1);
  EXPECT_FALSE(done); // the bottom's own action is not passed on
  EXPECT_EQ(s.tab->Get_TotalRows(), 100);
  EXPECT_EQ(s.tab->Shooters_Tab.back().shooter_number, 21);
  EXPECT_FALSE(s.tab->LazyLoad.dataFetchInProgress);
}

// The newest shooter is number 12 and 12 are held, so none can be missing. The callback runs
// within the call, unlike when a page is fetched, and the 5 s run goes well past the delay to show
// that no request follows.
TEST(ShootersTab, EveryShooterHeldCompletesAtOnceAndSendsNothing) {
  Paged s;
  s.tab->Started(Shooters(12, 1), {});
  s.ShowTab();
  bool done = false;
  s.tab->LoadMoreData([&] { done = true; });
  EXPECT_TRUE(done);
  s.w.world.RunFor(5);
  EXPECT_TRUE(s.http.requests().empty());
}

// Ten of 60 shooters are held, so there is a page to ask for. Each bad answer must leave the ten
// rows on screen and end the loading; an empty body sets the counter back by two, the others by
// one.
TEST(ShootersTab, ARefusedOrGarbledPageKeepsTheRowsAndEndsLoading) {
  struct Case {
    const char *name;
    platform::net::HttpResponse answer;
    int counterChange;
  };
  const Case cases[] = {
      {"refused", FakeHttpClient::Status(500, "{}"), -1},
      {"unreachable", FakeHttpClient::Unreachable(), -1},
      {"not JSON", FakeHttpClient::Ok("<html>"), -1},
      {"payload without columns", FakeHttpClient::Ok(R"({"shooters":{"v":"1|2"}})"), -1},
      {"empty body", FakeHttpClient::Ok(""), -2},
  };
  for (const Case &c : cases) {
    Paged s;
    s.tab->Started(Shooters(60, 51), {});
    s.ShowTab();
    s.tab->LoadMoreData({});
    s.w.world.RunFor(2.1);
    ASSERT_EQ(s.http.requests().size(), 1u) << c.name;
    // The counter is read after the request is out and before its answer, so the difference shows
    // the effect of the answer alone.
    const int counter = s.tab->Shooters_CurrentTab;
    s.http.Answer(s.http.requests()[0].id, c.answer);
    s.w.world.RunFor(1);
    EXPECT_EQ(s.tab->Get_TotalRows(), 10) << c.name;
    EXPECT_EQ(s.tab->Shooters_CurrentTab, counter + c.counterChange) << c.name;
    EXPECT_FALSE(s.tab->LazyLoad.dataFetchInProgress) << c.name;
    EXPECT_EQ(s.Rows().size(), 10u) << c.name;
  }
}

// All 12 shooters up to the newest are held, so scrolling to the bottom would fetch nothing. Only
// the newest roll can reveal that shooters 13 and 14 are missing.
TEST(ShootersTab, TheRefreshButtonFetchesTheNewestPageWhenTheTopIsWrong) {
  Paged s;
  s.tab->Started(Shooters(12, 1), {});
  s.ShowTab();
  s.w.hub()->RollsTab_Core_->Rolls = {Roll(12)};
  s.w.hub()->VerticalBar->RefreshBtnClick();
  s.w.world.RunFor(3);
  EXPECT_TRUE(s.http.requests().empty());

  // A roll of shooter 14 over a list that ends at 12 makes the top wrong, and page 0 is asked
  // because the newest shooters are there. Of its 14 shooters only two are new, so the list grows
  // from 12 to 14.
  s.w.hub()->RollsTab_Core_->Rolls = {Roll(14)};
  s.w.hub()->VerticalBar->RefreshBtnClick();
  s.w.world.RunFor(2.1);
  ASSERT_EQ(s.http.requests().size(), 1u);
  EXPECT_NE(s.http.last().url.find("/shooters/0?"), std::string::npos);
  s.http.Answer(s.http.requests()[0].id, FakeHttpClient::Ok(PageBody(Shooters(14, 1))));
  s.w.world.RunFor(1);
  EXPECT_EQ(Numbers(s.tab->Shooters_Tab).front(), 14);
  EXPECT_EQ(s.tab->Get_TotalRows(), 14);
  EXPECT_EQ(s.ShooterCount(), 14);
  EXPECT_EQ(s.Rows()[0]->_shooter->text, "S14");
  EXPECT_FALSE(s.tab->RefreshTheTopListIfWrong()); // so the next press fetches nothing
}

} // namespace
