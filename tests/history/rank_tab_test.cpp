/*
 * Exercises the rank tab, from a single row's look to the paging of a table's leaderboard, against
 * a faked HTTP client. A test puts the tab, the held rolls and the controller into some state,
 * calls a method, steps the world so that the request goes out, and answers it with a page built
 * in code. The merged rows are then compared as one string such as "bob 3, ann 0", where "-" marks
 * a row without a result. The order matters: a request can be answered only after the world has
 * run far enough to send it, and the merge needs further frames after the answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RankRig.h"
#include "RollsRig.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "history/RankTab_UI_SetUp.h"
#include "history/RollsTab_Core.h"
#include "platform/ui/RichText.h"
#include "session/TableRoll.h"
#include "table/UIMFPlayer.h"

namespace {

using namespace rank_rig;
using Velmora::Type::TableRoll;

// Shortens the rig's helper to what the rank tab's query tests vary: shooter, roll number, the two
// dice and the colour. The two remaining numbers stay 0.
TableRoll Roll(int shooter, int roll, int d1, int d2, std::string color) {
  return rolls_rig::Roll(shooter, roll, d1, d2, 0, 0, std::move(color));
}

// `active` is the count passed to ChangeActivePlayers, `flagged` the number of rows already marked
// connected, and `total` the table's size before the call; `totalAfter` is that size afterwards.
struct LineCase {
  const char *name;
  int active;
  int flagged;
  int total;
  std::string line;
  int totalAfter;
};

// The count shown is the larger of the number passed in and the rows flagged connected, so 1
// passed with 3 flagged gives "3 out of 5". A count of 0 or 1 reads "You are active" whatever the
// total. A count above the total raises the total before the wording is picked: 4 at a table of 3
// becomes "All 4", not "4 out of 3".
TEST(RankTabStrip, CountsThePlayersPresentAgainstTheTable) {
  const LineCase cases[] = {
      {"one present", 1, 0, 4, "You are active", 4},
      {"nobody", 0, 0, 0, "You are active", 0},
      {"two of two", 2, 0, 2, "Both Players Active", 2},
      {"all three", 3, 0, 3, "All 3\n Players Active", 3},
      {"two of five", 2, 0, 5, "2 out of 5\n Players Active", 5},
      {"the rows flagged present count when more", 1, 3, 5, "3 out of 5\n Players Active", 5},
      {"a count above the table's raises it", 4, 0, 3, "All 4\n Players Active", 4},
  };
  for (const LineCase &c : cases) {
    RankRig r;
    for (int i = 0; i < c.flagged; ++i) {
      Player p;
      p.screen_name = "p" + std::to_string(i);
      p.is_connected = true;
      // The rows go straight into rankTab, without a merge, because ChangeActivePlayers counts the
      // flags it finds there.
      r.rank->rankTab.push_back(p);
    }
    r.rank->TotalPlayers = c.total;
    r.rank->ChangeActivePlayers(c.active);
    EXPECT_EQ(r.line->text, c.line) << c.name;
    EXPECT_EQ(r.rank->TotalPlayers, c.totalAfter) << c.name;
  }
}

TEST(RankTabStrip, IsHiddenAtPrivateTablesAndClearedBySetUp) {
  RankRig r;
  platform::GameObject *strip = r.line->gameObject();
  r.rank->LowerPlayersTab = strip;
  // Writes a line first, so that the empty text below can only be the work of SetLowerPanel(true).
  r.rank->ChangeActivePlayers(1);
  r.rank->SetLowerPanel(true);
  EXPECT_FALSE(strip->activeSelf());
  EXPECT_EQ(r.line->text, "");
  r.rank->SetLowerPanel(false);
  EXPECT_TRUE(strip->activeSelf());
}

// A missing `result` is not the same as 0: the row shows "-" for the one and "0" for the other,
// both in white.
struct RowCase {
  const char *name;
  int rank;
  std::optional<float> result;
  int dataID;
  std::string sprite;
  std::string icon;
  std::string balance;
  platform::ui::Color colour;
};

// A rank above 0 is used as the place; with rank 0 the place is the data id plus one, so id 3
// gives the die with 4. Only six faces exist, so place 7 or 12 takes the blank die with the number
// written on it. A player without a result gets the blank die and no number, even with rank 3.
TEST(RankTabRow, ShowsThePlaceAsARedDieAndTheResultInItsColour) {
  const platform::ui::Color green = DisplayHistoryData::kGreenColorWin, red = DisplayHistoryData::kRedColorLose,
                            white{1, 1, 1, 1};
  const RowCase cases[] = {
      {"the server's place", 2, 120.0f, 0, "dice_red_2", "", "+120", green},
      {"place 7 on the blank die", 7, -40.0f, 6, "dice_red_blank", "7", "-40", red},
      {"no place: the row's own", 0, 0.0f, 3, "dice_red_4", "", "0", white},
      {"no place past six", 0, 5.0f, 11, "dice_red_blank", "12", "+5", green},
      {"no result", 3, std::nullopt, 2, "dice_red_blank", "", "-", white},
  };
  TestWorld world;
  // A table that pays whole units writes no cents.
  world.scene().CreateObject("Table")->AddComponent<UIManager>()->CurrentTableDetail = Tables{};
  UIManager::ins->CurrentTableDetail->payout_whole = true;
  auto *row = platform::ui::CreateUIObject("Row")->AddComponent<RankTab_UI_SetUp>();
  row->_iconImage = row->gameObject()->AddComponent<platform::ui::Image>();
  row->_icon = platform::ui::CreateUIObject("Icon", row->gameObject())->AddComponent<platform::ui::Text>();
  row->_balance = platform::ui::CreateUIObject("Balance", row->gameObject())->AddComponent<platform::ui::Text>();
  // One row serves all the cases, as a recycled list row would, so Set_Rank_UI must also clear
  // what the case before left: the "7" written on the blank die has to be gone when the next case
  // shows a numbered face.
  for (const RowCase &c : cases) {
    Player p;
    p.rank = c.rank;
    p.win_loss = c.result;
    row->Set_Rank_UI(p, c.dataID, 0, false);
    EXPECT_EQ(row->_iconImage->sprite, c.sprite) << c.name;
    EXPECT_EQ(row->_icon->text, c.icon) << c.name;
    EXPECT_EQ(row->_balance->text, c.balance) << c.name;
    EXPECT_EQ(row->_balance->color, c.colour) << c.name;
  }
}

// The data id chooses between the two background colours, and the last argument, true for the
// user's own row, overrides that choice: id 2 gives Background_Color_User with it and
// Background_Color_2 without.
TEST(RankTabRow, ColoursTheUsersRowAndThePresenceDotAndEscapesNames) {
  TestWorld world;
  auto *row = platform::ui::CreateUIObject("Row")->AddComponent<RankTab_UI_SetUp>();
  row->_Background_Row_Rank = row->gameObject()->AddComponent<platform::ui::Image>();
  row->_status = platform::ui::CreateUIObject("Dot", row->gameObject())->AddComponent<platform::ui::Image>();
  row->_username = platform::ui::CreateUIObject("Name", row->gameObject())->AddComponent<platform::ui::Text>();
  Player p;
  p.screen_name = "<color=red>bob</color>";
  p.is_connected = true;
  row->Set_Rank_UI(p, 1, 0, false);
  EXPECT_EQ(row->_Background_Row_Rank->color, row->Background_Color_1);
  EXPECT_EQ(row->_status->color, row->clr_UserStatusOnline);
  // The name contains markup. Turning the label back into plain text yields the full name with its
  // tags only if they were escaped; otherwise the tags would be taken as styling and lost.
  EXPECT_EQ(platform::ui::ToPlainText(row->_username->text), p.screen_name);
  p.is_connected = false;
  row->Set_Rank_UI(p, 2, 0, true);
  EXPECT_EQ(row->_Background_Row_Rank->color, row->Background_Color_User);
  EXPECT_EQ(row->_status->color, row->clr_UserStatusOffline);
  // The player is both a bot and connected here, which shows that the bot colour takes precedence
  // over the online one.
  p.is_bot = true;
  p.is_connected = true;
  row->Set_Rank_UI(p, 2, 0, false);
  EXPECT_EQ(row->_Background_Row_Rank->color, row->Background_Color_2);
  EXPECT_EQ(row->_status->color, row->clr_UserStatusBot);
}

// The chart gets the result the row was last set up with, and a missing result is passed as 0.
// Setting the row up a second time must replace the press handler rather than add one, or the
// second press would record two charts. The third press, made with EventDialogOpen set, records
// nothing.
TEST(RankTabRow, ATapOpensThePlayersChartUnlessTheRollDetailIsOpen) {
  TestWorld world;
  auto *history = world.scene().CreateObject("History")->AddComponent<DisplayHistoryData>();
  std::vector<std::string> charts;
  UIMFPlayer::ChartRequested = [&charts](const std::string &name, float result, bool on) {
    charts.push_back(name + " " + std::to_string(static_cast<int>(result)) + (on ? " on" : ""));
  };
  auto *row = platform::ui::CreateUIObject("Row")->AddComponent<RankTab_UI_SetUp>();
  row->btn = row->gameObject()->AddComponent<platform::ui::Button>();
  Player p;
  p.screen_name = "bob";
  row->Set_Rank_UI(p, 0, 0, false);
  row->btn->Press();
  p.win_loss = -40;
  row->Set_Rank_UI(p, 0, 0, false);
  row->btn->Press();
  history->EventDialogOpen = true;
  row->btn->Press();
  // The handler is static and holds a reference to the local `charts`, so it is unset before that
  // vector goes out of scope.
  UIMFPlayer::ChartRequested = nullptr;
  EXPECT_EQ(charts, (std::vector<std::string>{"bob 0 on", "bob -40 on"}));
}

struct QueryCase {
  const char *name;
  std::vector<TableRoll> rolls;
  std::string query;
};

// The query normally names the newest roll itself. After a seven-out, which is a seven coloured R
// or RR, the standing belongs to the next shooter before his first roll, so shooter 5 with dice 3
// and 4 becomes shooter 6 at roll 0. A seven coloured G leaves shooter and roll as they are, and
// without a roll both are 0.
TEST(RankTabFetch, AsksForTheNewestRollAfterTheSetUpsShortWait) {
  const QueryCase cases[] = {
      {"no roll", {}, "?roll=0&shooter=0&latestRoll=True"},
      {"a roll", {Roll(5, 9, 2, 4, "W")}, "?roll=9&shooter=5&latestRoll=True"},
      {"a seven-out, R", {Roll(5, 9, 3, 4, "R")}, "?roll=0&shooter=6&latestRoll=True"},
      {"a seven-out, RR", {Roll(5, 9, 3, 4, "RR")}, "?roll=0&shooter=6&latestRoll=True"},
      {"a winning seven", {Roll(5, 1, 3, 4, "G")}, "?roll=1&shooter=5&latestRoll=True"},
  };
  for (const QueryCase &c : cases) {
    RankRig r;
    r.rolls->Rolls_Tab.assign(c.rolls.begin(), c.rolls.end());
    r.rank->Started({}, 0);
    // At 0.05 seconds the set-up is still waiting; by 0.15 in total the one request must be out.
    // The pair of checks brackets the wait without fixing its exact length.
    r.world.RunFor(0.05);
    EXPECT_TRUE(r.http.requests().empty()) << c.name;
    r.world.RunFor(0.1);
    ASSERT_EQ(r.http.requests().size(), 1u) << c.name;
    EXPECT_EQ(r.Url(), "https://live.test/api/tables/T1/leaderboard/50/1/" + c.query) << c.name;
  }
}

TEST(RankTabFetch, TwoStartsInARowLoadOnceAndANetOfZeroKeepsTheFirst) {
  RankRig r;
  r.rank->Started({}, 25);
  // The second start comes within the first one's wait, so only one load is sent. Its net of 0 is
  // not passed on, which leaves the header at 25.
  r.rank->Started({}, 0);
  r.world.RunFor(0.3);
  EXPECT_EQ(r.http.requests().size(), 1u);
  EXPECT_EQ(r.net->nets, std::vector<float>{25});
}

TEST(RankTabMerge, AFirstPageIsSortedKeepsTheBestOfANameAndToldThePresence) {
  RankRig r;
  int conference = 0;
  r.rank->ConferenceUpdateAll = [&conference] { ++conference; };
  r.controller.ActivePlayers = {"ann", "b"};
  r.rank->Started({}, 0);
  // Outlasts the set-up's wait. Without it there would be no request yet, and the id taken from
  // the last one would not exist.
  r.world.RunFor(0.15);
  // c is present and new, b is known but sent away, a is listed twice.
  r.http.Answer(r.http.requests().back().id,
                FakeHttpClient::Ok(Page({Entry("a", 10), Entry("b", std::nullopt, false), Entry("c", 30),
                                         Entry("a", 5, false)},
                                        6)));
  r.world.Frames(2);
  // The calls follow the order of the page, and ann, the user, comes last because she is added
  // after the entries with a result of 0. The repeated a loses its lower result 5 together with
  // its away flag, and makes no call of its own. Four rows of 6 are listed, so more can be
  // fetched; a, c and ann are the three counted as active further down.
  EXPECT_EQ(Order(r.rank->rankTab), "c 30, a 10, ann 0, b -");
  EXPECT_EQ(r.controller.calls, (std::vector<std::string>{"joined a", "left b", "joined c", "joined ann"}));
  EXPECT_TRUE(r.rank->HasMorePlayers);
  EXPECT_EQ(r.rank->TotalPlayers, 6);
  EXPECT_EQ(r.net->nets.back(), 0);
  EXPECT_TRUE(r.rank->lazyLoad.dataFetchInProgress);
  r.world.RunFor(0.5);
  EXPECT_FALSE(r.rank->lazyLoad.dataFetchInProgress) << "the list ends its load once the merge is done";
  EXPECT_EQ(r.line->text, "3 out of 6\n Players Active");
  EXPECT_EQ(conference, 1) << "a group table's conference view renames its tiles";
}

// With ann on the page her own -40 reaches the header, and no extra row is added for her.
TEST(RankTabMerge, TheUsersOwnEntryGivesTheHeadersNet) {
  RankRig r;
  r.Load({Entry("ann", -40), Entry("bob", 120)});
  EXPECT_EQ(Order(r.rank->rankTab), "bob 120, ann -40");
  EXPECT_EQ(r.net->nets.back(), -40);
  EXPECT_TRUE(r.rank->IsInTheLeaderboard());
}

// On a table that is not published an absent user would be added with 0; here the page stays as
// the server sent it.
TEST(RankTabMerge, APublishedTableDoesNotListAnAbsentUser) {
  RankRig r;
  r.rig.ui->CurrentTableDetail->published = true;
  r.Load({Entry("bob", 120)});
  EXPECT_EQ(Order(r.rank->rankTab), "bob 120");
}

// Results run down from n to 1, so the list arrives already sorted, and the prefix keeps the names
// of two pages apart so that none is dropped as a duplicate.
std::vector<nlohmann::json> Entries(int n, const std::string &prefix) {
  std::vector<nlohmann::json> list;
  for (int i = 0; i < n; ++i)
    list.push_back(Entry(prefix + std::to_string(i), static_cast<float>(n - i), false));
  return list;
}

struct MoreCase {
  const char *name;
  int entries;
  bool userOnPage;
  bool more;
};

// A further page is followed by another only if it brought 50 rows, and the user counts when she
// had to be added: 49 entries plus ann make 50, while 49 entries that already include her stay at
// 49. The table's size of 200 does not decide it.
TEST(RankTabMerge, AFurtherPageSaysWhetherAnotherMayFollow) {
  const MoreCase cases[] = {
      {"50 entries", 50, true, true},
      {"49 and the user added", 49, false, true},
      {"49 with the user on the page", 49, true, false},
      {"an empty page", 0, false, false},
  };
  for (const MoreCase &c : cases) {
    RankRig r;
    // Publishing the table for the first page keeps ann out, so exactly 50 rows are held and she
    // is still missing when the second page arrives. It is switched off again afterwards so that
    // this page may add her.
    r.rig.ui->CurrentTableDetail->published = true;
    r.Load(Entries(50, "first"), 200);
    ASSERT_EQ(r.rank->rankTab.size(), 50u) << c.name;
    r.rig.ui->CurrentTableDetail->published = false;
    // Leaves room for ann, so that `entries` is the full size of the page in both variants.
    std::vector<nlohmann::json> page = Entries(c.entries - (c.userOnPage ? 1 : 0), "second");
    if (c.userOnPage)
      page.push_back(Entry("ann", 1));
    bool done = false;
    r.More([&done] { done = true; });
    EXPECT_FALSE(r.rank->HasMorePlayers) << c.name << ": cleared while the page loads";
    EXPECT_NE(r.Url().find("/leaderboard/50/2/"), std::string::npos) << c.name;
    r.AnswerLast(FakeHttpClient::Ok(Page(page, 200)));
    EXPECT_TRUE(done) << c.name;
    EXPECT_EQ(r.rank->HasMorePlayers, c.more) << c.name;
    EXPECT_EQ(r.rank->currentPage, 2) << c.name;
  }
}

TEST(RankTabMerge, AFurtherPageAppliesThePresenceRulesOnceTwoRollsAreHeld) {
  RankRig r;
  r.Load({Entry("ann", 0)}, 10);
  r.controller.ActivePlayers = {"ann", "kim"};
  r.controller.Players = {"ann", "kim"};
  // Drops the calls the first page made, so that the comparison below sees the second page alone.
  r.controller.calls.clear();
  r.rolls->Rolls_Tab = {Roll(1, 2, 2, 2, "W"), Roll(1, 1, 2, 3, "W")};
  r.More();
  // kim is known but sent away: skipped; lee is new and present: joined; max is new and away.
  r.AnswerLast(FakeHttpClient::Ok(
      Page({Entry("kim", 5, false), Entry("lee", 7), Entry("max", std::nullopt, false)}, 10)));
  // Only 3 rows of 10 are listed, yet HasMorePlayers ends false: on a further page it is the short
  // page that ends the paging, not the table's total.
  EXPECT_EQ(Order(r.rank->rankTab), "lee 7, ann 0, max -");
  EXPECT_EQ(r.controller.calls, (std::vector<std::string>{"left kim", "joined lee", "joined ann"}));
  EXPECT_FALSE(r.rank->HasMorePlayers);
}

// No rolls are held here, so an away flag from the server does not outweigh the controller's own
// list: kim is kept as online and no "left" call is made.
TEST(RankTabMerge, WithFewerThanTwoRollsAKnownNameStaysPresent) {
  RankRig r;
  r.Load({Entry("ann", 0)}, 10);
  r.controller.Players = {"ann", "kim", "x"};
  r.controller.calls.clear();
  r.More();
  r.AnswerLast(FakeHttpClient::Ok(Page({Entry("kim", 5, false)}, 10)));
  EXPECT_TRUE(r.rank->IsPlayerOnline("kim"));
  EXPECT_EQ(r.controller.calls, (std::vector<std::string>{"joined ann"}));
}

// Two rows at a table of 2 leave nothing to fetch. More then sends no request and does not run its
// callback either, so a caller must not count on being called back.
TEST(RankTabMerge, NoFurtherPageIsAskedOnceTheTableIsListed) {
  RankRig r;
  r.Load({Entry("ann", 0), Entry("bob", 3)}, 2);
  bool done = false;
  r.More([&done] { done = true; });
  EXPECT_EQ(r.http.requests().size(), 1u);
  EXPECT_FALSE(done);
}

struct FailureCase {
  const char *name;
  platform::net::HttpResponse answer;
};

// Refresh takes over the new id and page 1 before the answer is known, so a failure has to undo
// both: the id goes from "8" back to "7" and the page to 0. Keeping "8" would make a later refresh
// with the same id look up to date.
TEST(RankTabFailures, AFailedAnswerRestoresThePageAndTheIdAndEndsTheLoad) {
  const FailureCase cases[] = {
      {"a server error", FakeHttpClient::Status(500, "{}")},
      {"no network", FakeHttpClient::Unreachable()},
      {"an empty body", FakeHttpClient::Ok("")},
      {"a body that is no page", FakeHttpClient::Ok("[1,2,3]")},
      {"a body that is no JSON", FakeHttpClient::Ok("<html>")},
  };
  for (const FailureCase &c : cases) {
    RankRig r;
    r.Load({Entry("ann", 0), Entry("bob", 3)}, 2);
    r.rank->currentID = "7";
    r.rank->Refresh("8", false);
    r.world.Frames(1);
    EXPECT_EQ(r.rank->currentID, "8") << c.name;
    EXPECT_EQ(r.rank->currentPage, 1) << c.name;
    r.AnswerLast(c.answer, 0.3);
    EXPECT_EQ(r.rank->currentID, "7") << c.name;
    EXPECT_EQ(r.rank->currentPage, 0) << c.name;
    EXPECT_EQ(Order(r.rank->rankTab), "bob 3, ann 0") << c.name << ": the rows keep what they showed";
    EXPECT_FALSE(r.rank->lazyLoad.dataFetchInProgress) << c.name << ": no wait for the time-out";
  }
}

// The id and page are checked with no frame run after Refresh, so the undoing happens inside the
// call itself rather than in a later step.
TEST(RankTabFailures, APrivateTableOrAGuestEndsTheFetchAtOnce) {
  for (const bool privateTable : {true, false}) {
    RankRig r;
    if (privateTable)
      r.rig.ui->CurrentTableDetail->type = "private";
    else
      r.rig.game->userStatus = UserStatus::Guest;
    r.rank->currentID = "4";
    r.rank->Refresh("5", false);
    EXPECT_EQ(r.rank->currentID, "4");
    EXPECT_EQ(r.rank->currentPage, 0);
    r.world.RunFor(0.3);
    EXPECT_TRUE(r.http.requests().empty());
    EXPECT_FALSE(r.rank->lazyLoad.dataFetchInProgress) << (privateTable ? "private" : "guest");
  }
}

// Both requests are in flight when the newer is answered first. The older answer arrives
// afterwards and must not overwrite the rows, or old 99 would top the list.
TEST(RankTabFailures, AnAnswerOvertakenByANewerRequestOrForAnotherTableIsDropped) {
  RankRig r;
  r.Load({Entry("ann", 0)});
  r.rank->Refresh("1", false);
  r.world.Frames(1);
  const auto older = r.http.requests().back().id;
  r.rank->Refresh("2", false);
  r.world.Frames(1);
  const auto newer = r.http.requests().back().id;
  r.http.Answer(newer, FakeHttpClient::Ok(Page({Entry("new", 9), Entry("ann", 0)})));
  r.world.Frames(2);
  r.http.Answer(older, FakeHttpClient::Ok(Page({Entry("old", 99), Entry("ann", 0)})));
  r.world.RunFor(0.5);
  EXPECT_EQ(Order(r.rank->rankTab), "new 9, ann 0");
  EXPECT_EQ(r.rank->currentID, "2");

  r.rank->Refresh("3", false);
  r.world.Frames(1);
  // This request is the latest one, so only the change of table between asking and answering can
  // cause its answer to be dropped.
  r.rig.ui->CurrentTableDetail->id = "T2";
  r.AnswerLast(FakeHttpClient::Ok(Page({Entry("elsewhere", 1)})));
  EXPECT_EQ(Order(r.rank->rankTab), "new 9, ann 0");
}

TEST(RankTabRefresh, TheSameIdOnlyRedrawsAndThePrivateOwnerNeverReloads) {
  RankRig r;
  r.rank->currentID = "3";
  r.rank->Refresh("3", false);
  r.world.RunFor(0.2);
  EXPECT_TRUE(r.http.requests().empty());
  r.rank->Refresh("3", true);
  r.world.Frames(1);
  EXPECT_EQ(r.http.requests().size(), 1u) << "a forced one reloads";
  EXPECT_EQ(r.rank->currentID, "3");
  // For this status a new id neither sends a request nor is stored, so currentID stays "3".
  r.controller.ControllerStatus = UserStatus::Admin_Private;
  r.rank->Refresh("4", false);
  r.world.Frames(1);
  EXPECT_EQ(r.http.requests().size(), 1u);
  EXPECT_EQ(r.rank->currentID, "3");
}

// The id is the value of AdditionalPages as text. While it still equals currentID, opening the tab
// sends nothing; a step from 2 to 3 causes one reload and moves both stored ids on.
TEST(RankTabRefresh, OpeningTheTabReloadsOnlyWhenTheTableHasRolledSince) {
  RankRig r;
  r.rank->currentID = "2";
  r.rank->currentShowID = "2";
  r.rolls->AdditionalPages = 2;
  r.rank->RefreshListOnEnabled();
  r.world.Frames(1);
  EXPECT_TRUE(r.http.requests().empty());
  r.rolls->AdditionalPages = 3;
  r.rank->RefreshListOnEnabled();
  r.world.Frames(1);
  EXPECT_EQ(r.http.requests().size(), 1u);
  EXPECT_EQ(r.rank->currentID, "3");
  EXPECT_EQ(r.rank->currentShowID, "3");
}

TEST(RankTabRefresh, TheRefreshButtonReloadsOnlyWhilePlayersAreMissing) {
  RankRig r;
  r.Load({Entry("ann", 0), Entry("bob", 3)}, 2);
  r.rank->currentID = "9";
  r.rank->RefreshTopWithButton();
  r.world.Frames(1);
  EXPECT_EQ(r.http.requests().size(), 1u) << "the whole table is listed";
  // Pretends three players are missing. The button then asks for page 1 again, not the next page,
  // and leaves currentID alone, so the rows are rebuilt from the top.
  r.rank->TotalPlayers = 5;
  r.rank->RefreshTopWithButton();
  r.world.Frames(1);
  ASSERT_EQ(r.http.requests().size(), 2u);
  EXPECT_NE(r.Url().find("/leaderboard/50/1/"), std::string::npos);
  EXPECT_EQ(r.rank->currentID, "9");
  r.AnswerLast(FakeHttpClient::Ok(Page({Entry("ann", 0), Entry("bob", 3), Entry("cy", 1)}, 5)));
  EXPECT_EQ(Order(r.rank->rankTab), "bob 3, cy 1, ann 0");
}

TEST(RankTabResults, AddUserWinLossAddsToAResultOrAppendsAnUnknownPlayer) {
  RankRig r;
  r.stats->SetBankroll(1300);
  r.Load({Entry("ann", std::nullopt), Entry("bob", 3)});
  r.net->nets.clear();
  r.rank->AddUserWinLoss(-20, "ann", true);
  EXPECT_EQ(Order(r.rank->rankTab), "bob 3, ann -20") << "a missing result counts 0";
  EXPECT_EQ(r.net->nets, std::vector<float>{-20});
  r.rank->AddUserWinLoss(150, "ann", false);
  EXPECT_EQ(Order(r.rank->rankTab), "bob 3, ann 130") << "no sort without refresh";
  // Even with refresh set, appending does not re-sort, so bob 3 still stands above ann 130. The
  // new row takes its bankroll of 1300 from the stats and is not marked connected.
  r.rank->AddUserWinLoss(40, "zed", true);
  EXPECT_EQ(Order(r.rank->rankTab), "bob 3, ann 130, zed 40") << "appended, not sorted";
  EXPECT_EQ(r.rank->GetPlayer("zed")->bankroll, 1300);
  EXPECT_FALSE(r.rank->GetPlayer("zed")->is_connected);
}

// The controller lists only ann, so the count of 3 comes from the flagged rows. The unknown cy
// gets a new row without a result, which lifts the total from 2 to 3 and turns the line into "All
// 3".
TEST(RankTabPresence, AJoinOrLeaveFlagsTheRowTellsTheLeaderboardAndRecounts) {
  RankRig r;
  r.Load({Entry("ann", 0), Entry("bob", 3, false)}, 2);
  r.controller.ActivePlayers = {"ann"};
  r.rank->ModifyUserOnline("bob", true);
  r.rank->ModifyUserOnline("cy", true);
  EXPECT_TRUE(r.rank->IsPlayerOnline("bob"));
  EXPECT_EQ(Order(r.rank->rankTab), "bob 3, ann 0, cy -");
  EXPECT_EQ(r.board->calls, (std::vector<std::string>{"bob on", "cy on"}));
  EXPECT_EQ(r.line->text, "All 3\n Players Active");
  r.rank->ModifyUserOnline("bob", false);
  EXPECT_EQ(r.line->text, "2 out of 3\n Players Active");
  r.rank->CheckPlayers({"bob"});
  EXPECT_TRUE(r.rank->IsPlayerOnline("bob"));
}

// AddUser returns true for a new name and stores no result; the second call finds the name,
// returns false and fills in the 50. ModifyUser and ModifyUserWinLoss change only a row that
// exists, unlike AddUserWinLoss, which appends one.
TEST(RankTabLocal, AddUserEntersANameOnlyOnceAndCopiesAreDeep) {
  RankRig r;
  Player p;
  p.screen_name = "ann";
  p.win_loss = 50;
  EXPECT_TRUE(r.rank->AddUser(p, true, false));
  EXPECT_EQ(Order(r.rank->rankTab), "ann -") << "a new entry holds the name and flags only";
  EXPECT_FALSE(r.rank->AddUser(p, true, false));
  EXPECT_EQ(Order(r.rank->rankTab), "ann 50");
  r.rank->ModifyUserWinLoss(10, "nobody", true);
  Player other = p;
  other.screen_name = "nobody";
  r.rank->ModifyUser(other, true);
  EXPECT_EQ(r.rank->rankTab.size(), 1u);
  std::vector<Player> copy = r.rank->CopyLeaderboard();
  copy[0].win_loss = 1;
  EXPECT_EQ(*r.rank->rankTab[0].win_loss, 50);
}

} // namespace
