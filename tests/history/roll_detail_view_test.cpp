// The roll-detail history's parts as the app builds them: the top bar's colours and money texts, the
// small layouts' spot views and their call-outs, the puck strip, the practice table's newest roll, a
// private table's net; and the roll leaderboard's paging and rows.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RollDetailWorld.h"
#include "RollsRig.h"
#include "history/InGame_DisplayHistory_LeaderboardShow.h"
#include "history/InGame_DisplayHistory_PuckStatus.h"
#include "history/InGame_DisplayHistory_ShowBetUI.h"
#include "history/InGame_DisplayHistory_TopBar.h"
#include "lobby/ReBuyNW.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "table/spriteEdit.h"
#include "ui/Btn_Simple_Button.h"

namespace {

using namespace roll_detail_world;
using platform::ui::Color;

// A seated table with the built history attached to it. UseBuiltHistory runs before
// DisplayHistoryData::ins is read, and the history stands before the player sits down, so the
// seating already reaches it.
struct Detail {
  TableWorld w;
  RollsTab_Core *rolls = nullptr;
  DisplayHistoryData *history = nullptr;

  // Both kinds start from the same group record with its type overwritten. Only the exact type
  // "private" takes the private seating; any other string sits as a group table with one connected
  // player. The flag crapless goes to either path.
  explicit Detail(bool crapless = false, std::string type = "group") {
    rolls = UseBuiltHistory(w);
    history = DisplayHistoryData::ins;
    Tables record = header_world::GroupRecord(false);
    record.type = std::move(type);
    if (record.type == "private")
      w.SitPrivate(record, nullptr, crapless);
    else
      w.SitGroup(record, table_world::Answer({{"success", true}, {"connected_players", {"carl"}}}), false,
                 crapless);
  }
  InGame_DisplayHistory_TopBar &Bar() const { return *history->HistoryTabData->TopBar; }
  // Looks the bet up with find, so asking for a spot that has no view leaves Bets unchanged. Null
  // is a real answer here: a crapless layout has no DON'T PASS view, and a test relies on telling
  // that apart.
  InGame_DisplayHistory_ShowBetUI *SpotOf(const std::string &bet) const {
    const auto found = history->TableBets->Bets.find(bet);
    return found != history->TableBets->Bets.end() ? found->second : nullptr;
  }
};

TEST(RollDetailView, TheTopBarColoursTheTotalByTheRollsCode) {
  Detail d;
  const spriteEdit &palette = *spriteEdit::ins;
  // P and B share the point colour and R and RR share red. W, the unknown code X and the empty
  // code all give white, so white is also what an unlisted code falls back to.
  const std::pair<const char *, Color> cases[] = {{"P", palette.PointColor}, {"B", palette.PointColor},
                                                  {"G", palette.greenColor}, {"R", palette.redColor},
                                                  {"RR", palette.redColor},  {"W", palette.whiteColor},
                                                  {"X", palette.whiteColor}, {"", palette.whiteColor}};
  for (const auto &[code, colour] : cases) {
    // The total 8 and the dice 4 and 4 stay the same for each case, so only the code can move the
    // colour. The one bar is reused, which means each call must replace the colour the call before
    // it left.
    d.Bar().Set(3, 2, 8, 0, 4, 4, true, false, code);
    EXPECT_EQ(d.Bar()._dice->color, colour) << code;
  }
  EXPECT_EQ(d.Bar()._dice->text, "8");
  // The sprites are indexed from zero, so a die showing 4 takes Red_Dices[3].
  EXPECT_EQ(d.Bar()._dice1->sprite, palette.Red_Dices[3]);
  EXPECT_EQ(d.Bar()._puck->sprite, palette.PuckOn);
  // The history answers for the puck from what the bar was last given, here the seventh argument,
  // true. Line bets depend on this when they are drawn.
  EXPECT_TRUE(d.history->GetCurrentPuck());
  // Two flags change together: the seventh goes false, which swaps the puck's sprite, and the
  // eighth goes true, which must leave the warning dark.
  d.Bar().Set(3, 3, 7, 0, 3, 4, false, true, "RR");
  EXPECT_EQ(d.Bar()._puck->sprite, palette.PuckOff);
  EXPECT_FALSE(d.Bar()._warning->activeSelf()) << "the warning is the record's, not the roll's";
}

TEST(RollDetailView, TheResultReadsNilPlusOrMinusInTheTablesUnitsAndColoursTheBar) {
  Detail d;
  InGame_DisplayHistory_TopBar &bar = d.Bar();
  struct Case {
    double value;
    bool whole;
    const char *text;
    Color colour;
  };
  // Zero reads NIL without a sign. A gain gets a written plus and, when the table does not pay
  // whole units, two decimals, so 12.5 becomes +12.50. The whole-unit loss of 150 reads -150 with
  // no decimals.
  for (const Case &c : {Case{0, true, "NIL", bar.netZeroColor}, Case{12.5, false, "+12.50", bar.netPositiveColor},
                        Case{-150, true, "-150", bar.netNegativeColor}}) {
    // The units are taken from the current table when the amount is set, so this has to be written
    // before SetWinAmount; changing it afterwards would leave the old text standing.
    d.w.hub()->CurrentTableDetail->payout_whole = c.whole;
    bar.SetWinAmount(c.value);
    EXPECT_EQ(bar._roundChange->text, c.text);
    EXPECT_EQ(bar._roundChange->color, c.colour) << c.text;
    // The outline shares the text's colour, so the sign of the result can be read from the whole
    // bar and not just from the figure.
    EXPECT_EQ(bar.backgroundOutline->effectColor, c.colour) << c.text;
  }
}

TEST(RollDetailView, EveryBoardSpotHasItsViewOnTheSmallLayoutExceptTheHopBoards) {
  for (bool crapless : {false, true}) {
    Detail d(crapless);
    int board = 0;
    // Walks the real board's spots and looks each up by its BetName, so a spot added to the board
    // without a view on the small layout is reported by name. Hop spots are left out, and so are
    // spots switched off for this kind of table.
    for (const ObjectDetails *spot : d.w.dice()->objs) {
      if (spot->BoardID == Board_ID::HopTab || !spot->gameObject()->activeSelf())
        continue;
      ++board;
      EXPECT_NE(d.SpotOf(spot->BetName), nullptr) << spot->BetName << (crapless ? " crapless" : "");
    }
    // Guards the loop above: if the board were empty or nearly all inactive, the lookups would
    // pass without having checked anything.
    EXPECT_GT(board, 40);
    // The comparison covers both kinds of table in one line: the view must be missing when
    // crapless is true and present when it is false.
    EXPECT_EQ(d.SpotOf("DON'T PASS") == nullptr, crapless);
  }
}

// The chip depends on the stake alone, while the call-out needs a stake and a W or L state. A null
// text in a case means that part is hidden or not of interest and is not compared.
TEST(RollDetailView, ASpotShowsItsStakeAndACallOutForAWinOrALossOnly) {
  Detail d;
  InGame_DisplayHistory_ShowBetUI *field = d.SpotOf("FIELD");
  ASSERT_NE(field, nullptr);
  const spriteEdit &palette = *spriteEdit::ins;
  struct Case {
    int chip;
    float winLoss;
    const char *state;
    bool chipShown, callOut;
    const char *stake, *text, *sprite;
  };
  // A stake of -25 is drawn as 25, so the sign is dropped. A result of 7 with state "-" brings no
  // call-out, because the state decides and not the amount. With no stake, even a W for 10 shows
  // nothing.
  for (const Case &c : {Case{-25, 10, "W", true, true, "25", "+10", "callout_green"},
                        Case{5, -5, "L", true, true, "5", "-5", "callout_red"},
                        Case{5, 7, "-", true, false, "5", nullptr, nullptr},
                        Case{5, 0, "P", true, false, "5", nullptr, nullptr},
                        Case{0, 10, "W", false, false, nullptr, nullptr, nullptr}}) {
    // The same view takes the cases in order, so the third must hide the call-out the second left
    // showing, and the last must hide a chip that was visible.
    field->Set(c.chip, c.winLoss, c.state);
    EXPECT_EQ(field->_chip->gameObject()->activeSelf(), c.chipShown) << c.chip << c.state;
    EXPECT_EQ(field->_result->activeSelf(), c.callOut) << c.chip << c.state;
    if (c.stake != nullptr) {
      EXPECT_EQ(field->_bet->text, c.stake);
    }
    if (c.text != nullptr) {
      EXPECT_EQ(field->_resultWin->text, c.text);
      EXPECT_EQ(field->_resultState->sprite, c.sprite);
      // The call-out's text colour follows the sign of the amount, green above zero and red
      // otherwise.
      EXPECT_EQ(field->_resultWin->color, c.winLoss > 0 ? palette.greenColor : palette.redColor);
    }
  }
}

TEST(RollDetailView, ALineBetsMarkerFollowsThePuckOfTheShownRollAndTheDrawingClearsIt) {
  Detail d;
  // Only the contracted view has a marker, so the general pointer is cast down. The cast gives
  // null for another kind of view, and the assertions stop the test before either is used.
  auto *pass = dynamic_cast<InGame_DisplayHistory_ShowBetContractedUI *>(d.SpotOf("PASSLINE"));
  auto *come = dynamic_cast<InGame_DisplayHistory_ShowBetContractedUI *>(d.SpotOf("COME 5"));
  ASSERT_NE(pass, nullptr);
  ASSERT_NE(come, nullptr);
  PlayersHistoryAPI record;
  // The recorded names differ from the spots' names: "PASSLINE 6" must land on PASSLINE and "DONT
  // PASS 8" on DON'T PASS, so the trailing number and the missing apostrophe are both bridged by
  // the lookup. "COME 5" already matches its spot.
  record.bet_result = {HistoryBet("PASSLINE 6", 10, 0, "-"), HistoryBet("COME 5", 5, 0, "-"), HistoryBet("DONT PASS 8", 5, 5, "W")};
  // The bar is set before the bets are shown, because the pass line's marker is decided from the
  // puck the bar holds at that time. With the order turned round, the marker would follow the
  // previous roll.
  d.Bar().Set(1, 1, 7, 0, 3, 4, false, false, "G");
  d.history->TableBets->Show(record);
  EXPECT_FALSE(pass->_marker->activeSelf()) << "no puck: the pass line was not yet working";
  EXPECT_TRUE(come->_marker->activeSelf());
  EXPECT_TRUE(d.SpotOf("DON'T PASS")->_chip->gameObject()->activeSelf());
  // The same record is drawn again with the puck on, so the pass line's marker can only have
  // changed because of the bar.
  d.Bar().Set(1, 2, 4, 0, 2, 2, true, false, "W");
  d.history->TableBets->Show(record);
  EXPECT_TRUE(pass->_marker->activeSelf());
  // Showing no record is the way to clear the drawing: chips and markers go dark and the list of
  // activated bets is emptied, so nothing carries over into the next roll shown.
  d.history->TableBets->Show(std::nullopt);
  EXPECT_FALSE(pass->_marker->activeSelf());
  EXPECT_FALSE(pass->_chip->gameObject()->activeSelf());
  EXPECT_TRUE(d.history->TableBets->Activated_Bets.empty());
}

TEST(RollDetailView, ThePuckStripLightsOneMarker) {
  Detail d;
  InGame_DisplayHistory_PuckStatus &strip = *d.history->HistoryTabData->Puck;
  // Lists everything lit, separated by spaces, so two markers left on together would read like "6
  // 10" and fail a comparison with a single number.
  const auto lit = [&] {
    std::string on = strip.puckOff->activeSelf() ? "off" : "";
    for (const IGDH_PuckID &p : strip._tablePucks)
      if (p.puck->activeSelf())
        on += (on.empty() ? "" : " ") + std::to_string(p.PuckID);
    return on;
  };
  strip.SetPuck(6);
  EXPECT_EQ(lit(), "6");
  // The pointer is kept to show that a repeated number leaves the very same entry as the last
  // puck, rather than clearing it and lighting it again.
  const IGDH_PuckID *six = strip.lastPuck;
  strip.SetPuck(6);
  EXPECT_EQ(strip.lastPuck, six) << "the lit number asked again changes nothing";
  EXPECT_EQ(lit(), "6");
  // Zero stands for no point: the numbered marker goes out, the off marker lights, and lastPuck
  // becomes null because the off marker is not one of the numbered entries.
  strip.SetPuck(0);
  EXPECT_EQ(lit(), "off");
  EXPECT_EQ(strip.lastPuck, nullptr);
  strip.SetPuck(10);
  EXPECT_EQ(lit(), "10");
  // A number without a marker still puts out the 10, and it does not light the off marker in its
  // place.
  strip.SetPuck(7);
  EXPECT_EQ(lit(), "") << "no marker for 7";
}

TEST(RollDetailView, APracticeTableShowsItsNewestRollOnlyTellingItByRollAndShooter) {
  Detail d;
  // The player sits at a group table and the type is changed afterwards, so the history has to
  // judge the kind of table when a roll is asked for, not when the player sat down.
  d.w.hub()->CurrentTableDetail->type = "private";
  // An older shooter's first roll has the newest roll's number: it has no local record.
  const auto newest = Roll(3, 1, 2, 2, 0, 20, "B"), older = Roll(2, 1, 3, 4, 0, -10, "G");
  // Newest first. The newest roll is shooter 3's roll 1 and the last in the list is shooter 2's
  // roll 1, so the roll number alone cannot tell them apart.
  d.rolls->Started({newest, Roll(2, 2, 1, 2, 5, 0, "W"), older});
  const std::string me = GameManager::ins->Get_UserScreenName();
  PlayersHistoryAPI mine;
  mine.screen_name = me;
  mine.bankroll_changes = 20;
  mine.bet_result = {HistoryBet("PLACE 6", 12, 0, "-")};
  // The local record is filed under the player's own screen name, the same key the history has to
  // use to find the bets of the newest roll.
  DiceManager::ins->LastHistoryAPI[me] = mine;
  // The player is listed first with rank 2 while the leader is second with 60, so a net taken from
  // the wrong entry would read +60 rather than +20.
  DiceManager::ins->LastLeaderboard = {Ranked(me, 20, 2), Ranked("Iron Cross", 60, 1)};

  EXPECT_FALSE(d.history->DisplayHistory("", 2, older, nullptr, true, nullptr));
  // Time is run on after the refusal, so a dialog that opened late would still be caught by the
  // next check.
  d.w.world.RunFor(0.5);
  EXPECT_FALSE(d.history->EventDialogOpen);

  EXPECT_TRUE(d.history->DisplayHistory("", 0, newest, nullptr, true, nullptr));
  d.w.world.RunFor(0.5);
  EXPECT_TRUE(d.history->HistoryTabData->IsOpen());
  EXPECT_EQ(d.history->HistoryTabData->txt_UserOn->text, me);
  EXPECT_EQ(d.Bar()._shooter->text, "3");
  EXPECT_EQ(d.history->TableBets->Activated_Bets.size(), 1u);
  EXPECT_EQ(d.history->HistoryTabData->txt_PrivateNet->text, "+20") << "the player's own net, not the leader's";
  EXPECT_EQ(d.history->Leaderboard->leaderboard.size(), 2u);

  // The arrows do nothing at a practice table.
  for (Btn_Simple_Button *arrow : {d.Bar()._LeftBtn, d.Bar()._RightBtn}) {
    // Each arrow gets its own stretch of time, so a change of roll started by the first press
    // would have happened before the second.
    arrow->btn->Press();
    d.w.world.RunFor(0.6);
  }
  EXPECT_EQ(d.Bar()._shooter->text, "3");
  EXPECT_EQ(d.Bar()._rolls->text, "1");
  // No row of the rolls list is remembered as the one shown, although index 0 was passed in.
  EXPECT_EQ(d.history->lastRollDataID, -1);
}

// The net is the bankroll less the starting bankroll less the rebuys: 2400 - 1000 - 1 x 1000 =
// 400, shown as +400 in whole units.
TEST(RollDetailView, APrivateTablesNetCountsEachRebuyAtTheTablesRebuySize) {
  Detail d(false, "private");
  Tables &table = *d.w.hub()->CurrentTableDetail;
  table.payout_whole = true;
  table.starting_bankroll = 1000;
  table.rebuys_amount = 1000;
  // This count is static and outlives the table, so the test sets it back to zero at its end. The
  // checks in between are EXPECTs, which do not leave the test early and so cannot skip the reset.
  ReBuyNW::RebuysThatUserDid = 1;
  PlayersHistoryAPI record;
  record.screen_name = "ann";
  record.bankroll = 2400;
  d.history->ShowBets(record);
  const platform::ui::Text *net = d.history->HistoryTabData->txt_PrivateNet;
  EXPECT_EQ(net->text, "+400");
  EXPECT_EQ(net->color, d.Bar().netPositiveColor);
  EXPECT_TRUE(d.history->HistoryTabData->Leaderboard_Private_Panel->activeSelf());
  EXPECT_FALSE(d.history->HistoryTabData->Leaderboard_Group_Panel->activeSelf());
  ReBuyNW::RebuysThatUserDid = 0;
}

TEST(RollDetailView, OtherPlayersNamesNeverReachTheMarkup) {
  Detail d;
  PlayersHistoryAPI record;
  record.screen_name = "<color=red>bob</color>";
  d.history->ShowBets(record);
  // The expected text is made with the same escaping function, so this holds that the name passes
  // through it, whatever form the escaped text takes.
  EXPECT_EQ(d.history->HistoryTabData->txt_UserOn->text, platform::ui::EscapeRichText(record.screen_name));
}

// A leaderboard row's rank die, name and result.
struct Row {
  TestWorld world;
  InGame_DisplayHistory_LeaderboardShow *row = nullptr;
  // Wires the row's fields by hand instead of loading the built layout. The world is declared
  // ahead of the row, so it is already running when these objects are created.
  Row() {
    platform::GameObject *object = platform::ui::CreateUIObject("Row", nullptr);
    row = object->AddComponent<InGame_DisplayHistory_LeaderboardShow>();
    row->_Background_Row_Rank = object->AddComponent<platform::ui::Image>();
    row->_iconImage = platform::ui::CreateUIObject("Die", object)->AddComponent<platform::ui::Image>();
    row->_icon = platform::ui::CreateUIObject("Rank", object)->AddComponent<platform::ui::Text>();
    row->_username = platform::ui::CreateUIObject("Name", object)->AddComponent<platform::ui::Text>();
    row->_balance = platform::ui::CreateUIObject("Result", object)->AddComponent<platform::ui::Text>();
  }
};

TEST(RollDetailLeaderboardRow, RankDieNameAndResult) {
  Row r;
  const spriteEdit palette;
  struct Case {
    Velmora::Type::Player player;
    int rowID;
    bool whole;
    std::string die, rank, result;
    Color colour;
  };
  // A rank of 1 picks Red_Dices[0]. A rank of 0 falls back on the row's index, so index 2 gives
  // Red_Dices[2]. Rank 7 is beyond a die's faces and is written as a number on the blank die.
  // Without a result the blank die stays empty, even though rank 4 would have a face.
  const Case cases[] = {
      {Ranked("ann", 25, 0), 2, true, palette.Red_Dices[2], "", "+25", DisplayHistoryData::kGreenColorWin},
      {Ranked("bob", -12.5f, 7), 0, false, palette.Red_DiceWithoutDot, "7", "-12.50", DisplayHistoryData::kRedColorLose},
      {Ranked("cy", 0, 1), 0, true, palette.Red_Dices[0], "", "0", Color::white()},
      {Ranked("dee", std::nullopt, 4), 3, true, palette.Red_DiceWithoutDot, "", "-", Color::white()},
  };
  for (const Case &c : cases) {
    // One row takes all the players in turn, as a recycled row would, so the 7 written for the
    // second must be gone for the third.
    r.row->Show(c.player, c.rowID, c.rowID, c.whole, nullptr);
    EXPECT_EQ(r.row->_iconImage->sprite, c.die) << c.player.screen_name;
    EXPECT_EQ(r.row->_icon->text, c.rank) << c.player.screen_name;
    EXPECT_EQ(r.row->_balance->text, c.result) << c.player.screen_name;
    EXPECT_EQ(r.row->_balance->color, c.colour) << c.player.screen_name;
  }
}

// The roll leaderboard's pages, from a scripted HTTP client.
struct Pages : rolls_rig::RollsRig {
  DisplayHistoryData *history = nullptr;
  InGame_DisplayHistory_Leaderboard *board = nullptr;
  int done = 0;

  // Puts the history, its roll store and the board on the table's own object and links them by
  // hand. The board and the history must share one InRollData, since the tests look there for the
  // lists the board keeps.
  Pages() {
    platform::GameObject *table = rig.ui->gameObject();
    history = table->AddComponent<DisplayHistoryData>();
    history->InRollData = table->AddComponent<InGame_DisplayHistory_RollData>();
    board = history->Leaderboard = table->AddComponent<InGame_DisplayHistory_Leaderboard>();
    board->TApi = rig.api;
    board->inRollData = history->InRollData;
    history->HistoryTabData = &history->tradLables;
    history->tradLables.LeaderboardLoading = &board->LeaderboardList;
    world.Frames(1);
    board->Serializations();
  }
  // Names come from the index, so overlapping ranges repeat names: Page(40, 26) gives p40 to p65,
  // ten of them already in Page(0, 50). The results fall as the index rises. No rank is sent, and
  // the total stays 200 however many are listed.
  static std::string Page(int from, int count) {
    nlohmann::json players = nlohmann::json::array();
    for (int i = from; i < from + count; ++i)
      players.push_back({{"screen_name", "p" + std::to_string(i)}, {"win_loss", 1000 - i}});
    return nlohmann::json{{"leaderboard", players}, {"total_players", 200}}.dump();
  }
  // The callback only counts, so a test can tell that each request for more reported its end
  // exactly once.
  void More() {
    board->LoadMoreData([this] { ++done; });
    world.Frames(2);
  }
};

TEST(RollDetailLeaderboardPages, APageWithAThirdOfItsSizeInNewNamesKeepsPagingOpen) {
  // A third of the page size of 50 is 16 in whole numbers, so 16 new names keep paging open and 15
  // close it.
  for (const auto &[fresh, more] : {std::pair{16, true}, std::pair{15, false}}) {
    Pages p;
    p.board->showLeaderboard("2/3", 2, 3, false, nullptr);
    p.world.Frames(2);
    p.AnswerLast(FakeHttpClient::Ok(Pages::Page(0, 50)));
    // The counter names the next page to ask for, not the last one received, which is why the
    // request below carries 2.
    EXPECT_EQ(p.board->currentPage, 2);
    EXPECT_TRUE(p.board->HasMorePlayers);
    p.More();
    EXPECT_NE(p.http.last().url.find("/leaderboard/50/2/?roll=2&shooter=3&latestRoll=False"), std::string::npos);
    // The page repeats ten names already shown.
    p.AnswerLast(FakeHttpClient::Ok(Pages::Page(40, 10 + fresh)));
    EXPECT_EQ(p.board->GetTotalRows(), 50 + fresh);
    EXPECT_EQ(p.board->HasMorePlayers, more) << fresh;
    EXPECT_EQ(p.board->currentPage, 3);
    // With 16 new names the last rank is 66. Had the ten repeats been counted, it would be 76.
    EXPECT_EQ(p.board->leaderboard.back().rank, 50 + fresh) << "ranks count on from the held entries";
    EXPECT_EQ(p.done, 1);
  }
}

TEST(RollDetailLeaderboardPages, APageOfNamesAlreadyShownDoesNotAdvanceAndTheRollIsKept) {
  Pages p;
  p.board->showLeaderboard("2/3", 2, 3, false, nullptr);
  p.world.Frames(2);
  p.AnswerLast(FakeHttpClient::Ok(Pages::Page(0, 50)));
  p.More();
  p.AnswerLast(FakeHttpClient::Ok(Pages::Page(0, 50)));
  // With no new name the counter stays at 2, unlike a short page with some new names, which still
  // moves on to 3.
  EXPECT_EQ(p.board->currentPage, 2);
  EXPECT_FALSE(p.board->HasMorePlayers);
  // No answer is scripted for this call, so the callback can only come from the board itself.
  p.More();
  EXPECT_EQ(p.done, 2) << "no more pages: done at once";

  // The roll asked again shows its kept list without a request.
  const std::size_t asked = p.http.requests().size();
  p.board->showLeaderboard("2/3", 2, 3, false, nullptr);
  p.world.Frames(2);
  EXPECT_EQ(p.http.requests().size(), asked);
  EXPECT_EQ(p.board->GetTotalRows(), 50);
}

TEST(RollDetailLeaderboardPages, AFailedPageEndsTheFetchAndKeepsNothing) {
  Pages p;
  p.board->showLeaderboard("2/3", 2, 3, false, nullptr);
  p.world.Frames(2);
  p.AnswerLast(FakeHttpClient::Status(500, "no"));
  EXPECT_EQ(p.board->GetTotalRows(), 0);
  EXPECT_FALSE(p.board->Fetching());
  // Nothing is filed under the roll's key, so a failure is not mistaken later for a kept, empty
  // leaderboard.
  EXPECT_EQ(p.history->InRollData->getLeaderboardData("2/3"), nullptr);
}

} // namespace
