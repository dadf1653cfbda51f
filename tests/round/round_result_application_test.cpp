// A decoded "round.results" applied to a board of either layout: which bets come down and go back at
// the server's stake, the results and statuses the spots take, the travels recorded, the roll and the
// bankroll booked, the town bets marked and their progress 0.2 s and 0.4 s later.

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bets/MainBetsRules.h"
#include "bets/PuckBoardFixture.h"
#include "bets/townBets.h"
#include "history/RollsTab_Core.h"
#include "platform/core/Time.h"
#include "round/GameEvents.h"
#include "round/GameManager.h"
#include "table/InGame_Message_Manager.h"

namespace {

using Velmora::Type::Bet;
using Velmora::Type::BetsResult;
using Velmora::Type::GenericMessageData;

// A puck bet whose status the test reads: Get_Bet_Server is recorded, not acted on.
class RecordingPuckStatus : public RecordingStatus {
public:
  bool ItsAPuckBet() const override { return true; }
};

// The roll goes to the head of the list; the bankroll shown at that moment is kept with it.
class RecordingRolls : public RollsTab_Core {
public:
  // Add_Roll reads through this pointer, so it has to be set before the first result is applied;
  // SetUp does that.
  InGame_PlayerStatistics *stats = nullptr;
  std::vector<float> bankrollAtRoll;
  void Add_Roll(const Velmora::Type::TableRoll &roll) override {
    RollsTab_Core::Add_Roll(roll);
    bankrollAtRoll.push_back(stats->bankroll);
  }
};

// Notes each call, with the tenth of a second and the bankroll shown, and does what it is told.
class RecordingTown : public townBets {
public:
  std::vector<std::string> calls;
  InGame_PlayerStatistics *stats = nullptr;
  // The overrides write their note first and then run the real method, so the town's own behaviour
  // stays in place and calls made from inside it are listed after the one that caused them.
  void SetAllTown() override {
    Note("all won");
    townBets::SetAllTown();
  }
  void SetUpTown() override {
    Note("up won");
    townBets::SetUpTown();
  }
  void SetDownTOwn() override {
    Note("down won");
    townBets::SetDownTOwn();
  }
  // This overload puts a stake back on a spot, while the one without arguments marks the up-town
  // bet as won. The notes tell them apart as "restore" and "up won".
  void SetUpTown(ObjectDetails *spot, int amount, bool contracted) override {
    Note("restore " + (spot != nullptr ? spot->BetName : "none") + " " + std::to_string(amount) +
         (contracted ? " contracted" : ""));
    townBets::SetUpTown(spot, amount, contracted);
  }
  void checkEveryWin(const std::optional<Velmora::Type::TownBets> &record) override {
    Note("check");
    townBets::checkEveryWin(record);
  }
  void TownBetsSetIt(const std::optional<Velmora::Type::TownBets> &record) override {
    Note("icons");
    townBets::TownBetsSetIt(record);
  }

private:
  void Note(const std::string &what) {
    // Time is rounded to the nearest tenth and the bankroll is cut to whole units: a call at 0.2 s
    // is noted as "@2", since 0.2 * 10 + 0.5 is 2.5 and the cast drops the half.
    calls.push_back(what + " @" + std::to_string(static_cast<int>(platform::Time::time() * 10 + 0.5)) +
                    " bankroll " + std::to_string(static_cast<int>(stats->bankroll)));
  }
};

class RoundResultApplication : public PuckBoardTest {
protected:
  // The base has to run first, because it makes the world, stats, hub, dice and game that the
  // lines below connect. The table itself is not built here, so a test calls Build with the layout
  // it wants before it looks up a spot.
  void SetUp() override {
    PuckBoardTest::SetUp();
    auto &scene = world.scene();
    rolls = scene.CreateObject("rolls")->AddComponent<RecordingRolls>();
    rolls->stats = stats;
    hub->RollsTab_Core_ = rolls;
    town = scene.CreateObject("town")->AddComponent<RecordingTown>();
    town->stats = stats;
    events = scene.CreateObject("events")->AddComponent<GameEvents>();
    index = scene.CreateObject("index")->AddComponent<MainBetsRules>();
    dice->mainBets = index;
    message = scene.CreateObject("message")->AddComponent<InGame_Message_Manager>();
    game->Message = message;
    ::GameManager::ins = game;
  }
  void TearDown() override {
    ::GameManager::ins = nullptr;
    // The global game pointer is cleared before the base tears down, so it does not outlive what
    // it points to.
    PuckBoardTest::TearDown();
  }

  void Build(bool crapless) {
    BuildTable(crapless);
    hub->FieldBar = Recorded("FIELD");
    Recorded("HOP 2-5");
    hub->townAll = Recorded("TOWNALL");
    hub->upTown = Recorded("UPTOWN");
    hub->downTown = Recorded("DOWNTOWN");
    // The place boxes get the recording status so that a case can read which puck state
    // Get_Bet_Server was told, without that call changing the bet's status.
    for (auto &[number, box] : boxes)
      box->mineAllObj_Scripts[BoardData::Place]->Status_Controller.BetsChangeUI =
          std::make_shared<RecordingPuckStatus>();
    // The index is filled last, after the extra spots exist, so that S() finds FIELD, the hop and
    // the town bets by name along with the board's own spots.
    for (ObjectDetails *spot : dice->objs)
      index->OtherBets[spot->BetName] = spot;
    // This equals the default bankroll of Result(), so a result built without a bankroll leaves
    // the money as it was.
    stats->SetBankroll(1000);
  }
  ObjectDetails *S(const std::string &name) { return index->FindBets(name); }

  // The result applied as the presentation starts it: dice set first, then the routine.
  void Apply(GenericMessageData result, int die1, int die2) {
    Roll(die1, die2);
    // Tests read the board straight after Apply, without a frame, so they depend on StartRoutine
    // running the routine up to its first wait at once. Work behind a wait needs RunFor.
    events->StartRoutine(events->GetRoundResult(std::move(result), false, false));
  }
  // Builds a result with a zero bankroll change and the roll already present, so a test can alter
  // a detail such as roll->color afterwards. The point is the puck number carried by the roll; the
  // dice are given to Apply instead.
  static GenericMessageData Result(int point, std::vector<BetsResult> results, std::vector<Bet> news = {},
                                   float bankroll = 1000) {
    GenericMessageData d;
    d.table_id = "t1";
    d.bankroll = bankroll;
    d.bankroll_change = 0;
    Velmora::Type::TableRoll roll;
    roll.puck_number = point;
    roll.color = "B";
    d.roll = roll;
    d.bets_result = std::move(results);
    d.bets_new = std::move(news);
    return d;
  }

  RecordingRolls *rolls = nullptr;
  RecordingTown *town = nullptr;
  GameEvents *events = nullptr;
  MainBetsRules *index = nullptr;
  InGame_Message_Manager *message = nullptr;
};

// A stake and status put on the board before the roll. A stake of 0 sets just the status of an
// empty spot.
struct Spot {
  std::string name;
  int stake;
  Bet_Status status = Bet_Status::ON;
};
// What a spot must show after the roll. A missing status is not checked, but the asked list is
// compared even when empty, so leaving it out states that Get_Bet_Server was not recorded.
// kUnbooked as the result means that none was booked.
struct After {
  std::string name;
  int stake;
  float result;
  std::optional<Bet_Status> status = std::nullopt;
  std::vector<std::string> asked = {}; // the puck after the roll, as Get_Bet_Server was told it
};
struct Case {
  const char *name;
  int point; // the puck the roll was thrown under
  int die1, die2;
  std::vector<Spot> before;
  std::vector<BetsResult> results;
  std::vector<Bet> news;
  std::vector<After> after;
  // The travel boxes are positions in the layout 4, 5, 6, 8, 9, 10, counted from 0, and -1 means
  // that no travel was recorded. A come bet going to 8 is therefore 3, and a don't-come bet going
  // to 9 is 4.
  int comeTravelBox = -1;
  int dcTravelBox = -1;
};

TEST_F(RoundResultApplication, EachResultComesDownGoesBackAndTakesItsResultAndStatus) {
  // A result row gives the win or loss, the stake to put back and the outcome letter: {"PLACE 6",
  // 14, 12, "W"} books 14 and leaves 12 on the spot. The sign must fit the letter, so 5 with "L"
  // or 0 with "W" books nothing. In the last case 3e9 is beyond a 32-bit int and NaN is no number:
  // neither row is booked and both spots end empty.
  const Case cases[] = {
      {"a lost field bet stays down",
       6,
       4,
       4,
       {{"FIELD", 10}},
       {{"FIELD", -10, 0, "L"}},
       {},
       {{"FIELD", 0, -10, std::nullopt, {"on"}}}},
      {"a won place bet goes back at its stake with its win",
       8,
       4,
       2,
       {{"PLACE 6", 12}},
       {{"PLACE 6", 14, 12, "W"}},
       {},
       {{"PLACE 6", 12, 14, Bet_Status::ON, {"on"}}}},
      {"at a come-out a working place bet without a result turns off and keeps its chips",
       0,
       3,
       4,
       {{"PLACE 6", 12}},
       {},
       {},
       {{"PLACE 6", 12, PayoutBoardTest::kUnbooked, Bet_Status::OFF, {}}}},
      {"a hop win keeps its cents",
       0,
       2,
       5,
       {{"HOP 2-5", 5}},
       {{"HOP 2-5", 37.5, 5, "W"}},
       {},
       {{"HOP 2-5", 5, 37.5f, std::nullopt, {"off"}}}},
      {"the server's line names are the board's",
       6,
       4,
       4,
       {{"PASSLINE", 10}, {"DON'T PASS", 10}},
       {{"PASSLINE 6", 0, 10, "W"}, {"DONT PASS 6", 0, 10, "L"}},
       {},
       {{"PASSLINE", 10, PayoutBoardTest::kUnbooked, std::nullopt, {"on"}},
        {"DON'T PASS", 10, PayoutBoardTest::kUnbooked, Bet_Status::Dark, {"on"}}}},
      {"a result that is not a win or a loss leaves the result",
       6,
       4,
       4,
       {{"FIELD", 5}},
       {{"FIELD", 5, 5, "L"}},
       {},
       {{"FIELD", 5, PayoutBoardTest::kUnbooked, std::nullopt, {"on"}}}},
      {"a seven-out turns the empty don't-come spots on",
       5,
       3,
       4,
       {{"DC 5", 0, Bet_Status::Dark}, {"DC 10", 0, Bet_Status::Dark}},
       {},
       {},
       {{"DC 5", 0, PayoutBoardTest::kUnbooked, Bet_Status::ON},
        {"DC 10", 0, PayoutBoardTest::kUnbooked, Bet_Status::ON}}},
      {"a point roll keeping the puck darkens don't pass and the empty don't-come spots",
       5,
       4,
       4,
       {{"DC 6", 10, Bet_Status::Dark}},
       {},
       {},
       {{"DON'T PASS", 0, PayoutBoardTest::kUnbooked, Bet_Status::Dark},
        {"DC 5", 0, PayoutBoardTest::kUnbooked, Bet_Status::Dark},
        {"DC 6", 10, PayoutBoardTest::kUnbooked, Bet_Status::Dark}}},
      {"a new come bet on the number rolled travels there", 5, 4, 4, {}, {}, {{"COME 8", 10, true}}, {}, 3},
      {"a new come bet on another number records nothing", 5, 3, 3, {}, {}, {{"COME 8", 10, true}}, {}},
      {"a new don't-come bet travels to the number rolled", 5, 6, 3, {}, {}, {{"DC 9", 15, true}}, {}, -1, 4},
      {"a new bet on a seven has no box", 5, 3, 4, {}, {}, {{"DC", 15, false}}, {}},
      {"a result no stake can be is left out",
       6,
       4,
       4,
       {{"FIELD", 10}, {"PLACE 6", 12}},
       {{"FIELD", std::numeric_limits<double>::quiet_NaN(), 0, "L"}, {"PLACE 6", 14, 3e9, "W"}},
       {},
       {{"FIELD", 0, PayoutBoardTest::kUnbooked, std::nullopt, {}},
        {"PLACE 6", 0, PayoutBoardTest::kUnbooked, std::nullopt, {}}}},
  };
  Build(false);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // One table serves all the cases, so chips, recorded travels and the page count are cleared
    // and the puck is moved before the next case is set up. Otherwise an earlier case's bets would
    // change the later outcome.
    EmptySpots();
    ClearBoard();
    rolls->AdditionalPages = 0;
    PuckAt(c.point);
    for (const auto &s : c.before) {
      // The status is set after the chips, so the case's own status is the one in force when the
      // roll comes, whatever placing the chips did to it.
      MinMax::DirectlySetChipToIt(S(s.name), s.stake, Bet_Modifier_From::Server);
      S(s.name)->Status_Controller.Set_BetStatus(s.status);
    }
    Apply(Result(c.point, c.results, c.news), c.die1, c.die2);
    for (const auto &a : c.after) {
      ObjectDetails *spot = S(a.name);
      EXPECT_EQ(spot->myChipValue(), a.stake) << a.name;
      EXPECT_EQ(spot->BetResult, a.result) << a.name;
      if (a.status) {
        EXPECT_EQ(StatusOf(spot), *a.status) << a.name;
      }
      EXPECT_EQ(Asked(spot), a.asked) << a.name;
    }
    EXPECT_EQ(TravelBox(false), c.comeTravelBox);
    EXPECT_EQ(TravelBox(true), c.dcTravelBox);
    ExpectMoneyConsistent(c.name);
    // The count was reset to 0 above, so 1 means the roll was added once, including in cases where
    // no bet had a result.
    EXPECT_EQ(rolls->AdditionalPages, 1);
  }
}

TEST_F(RoundResultApplication, ASevenOutClearsComeOddsWithoutTheirBetAndACraplessTableKeepsItsDontComeSpots) {
  Build(true);
  PuckAt(5);
  // 5 is a box on both layouts, while 11 is one a traditional table lacks, so the pair covers the
  // added boxes too.
  for (int number : {5, 11}) {
    BoxSpot(number, BoardData::DontCome)->Status_Controller.Set_BetStatus(Bet_Status::Dark);
    // Odds left off are not taken down with the settled bets.
    MinMax::DirectlySetChipToIt(BoxSpot(number, BoardData::ComeOdds), 10, Bet_Modifier_From::Server);
    BoxSpot(number, BoardData::ComeOdds)->Status_Controller.Set_BetStatus(Bet_Status::OFF);
  }
  // Just the 11 gets a come bet under its odds. That is the difference between the two boxes that
  // decides which odds survive the seven.
  MinMax::DirectlySetChipToIt(BoxSpot(11, BoardData::Come), 10, Bet_Modifier_From::Server);
  BoxSpot(11, BoardData::Come)->Status_Controller.Set_BetStatus(Bet_Status::Contracted);
  Apply(Result(5, {}), 3, 4);
  world.RunFor(0.25);
  // The 5's odds had no come bet under them; the 11's have and stay.
  EXPECT_EQ(BoxSpot(5, BoardData::ComeOdds)->myChipValue(), 0);
  EXPECT_EQ(BoxSpot(11, BoardData::ComeOdds)->myChipValue(), 10);
  // On the traditional table of the test above, a seven-out turns the empty don't-come 5 on; here
  // both spots must keep the Dark they were given.
  EXPECT_EQ(StatusOf(BoxSpot(5, BoardData::DontCome)), Bet_Status::Dark);
  EXPECT_EQ(StatusOf(BoxSpot(11, BoardData::DontCome)), Bet_Status::Dark);
  ExpectMoneyConsistent();
}

TEST_F(RoundResultApplication, WinsMakeTheirOffersAndOnlyThePanelsAmountsAreWhole) {
  Build(false);
  PuckAt(0);
  MinMax::DirectlySetChipToIt(S("HOP 2-5"), 5, Bet_Modifier_From::Server);
  MinMax::DirectlySetChipToIt(S("HARD 4"), 5, Bet_Modifier_From::Server);
  // The results keep 37.5 as it came, while the panels are offered 37, the fraction cut off. The
  // lay row has no chips on the board and a returned stake of 0, and its 19 is booked all the
  // same.
  Apply(Result(0, {{"HOP 2-5", 37.5, 5, "W"}, {"HARD 4", 37.5, 5, "W"}, {"LAY 4", 19, 0, "W"}}), 2, 5);
  EXPECT_EQ(S("HOP 2-5")->BetResult, 37.5f);
  EXPECT_EQ(panels->HopwinObj, S("HOP 2-5"));
  EXPECT_EQ(panels->hopwinAmount, 37);
  EXPECT_EQ(S("HARD 4")->BetResult, 37.5f);
  EXPECT_EQ(panels->HardwinObj, S("HARD 4"));
  EXPECT_EQ(panels->hardwinAmount, 37);
  // A lay win books its result but makes no win offer.
  EXPECT_EQ(S("LAY 4")->BetResult, 19.0f);
  // The kinds follow the order of the result rows, and the missing third entry shows that the lay
  // win made no offer.
  EXPECT_EQ(panels->Kinds(), "hop, hard");
}

TEST_F(RoundResultApplication, TheBankrollComesBeforeTheRollAndTheTownProgressFollowsTwice) {
  Build(false);
  PuckAt(0);
  world.Frame();
  // The start time is read before the result is applied, and the expected notes count their tenths
  // from it, so the test does not depend on where the clock stood.
  const double start = platform::Time::time();
  GenericMessageData result = Result(0, {{"UPTOWN", 30, 0, "W"}}, {{"TOWNALL", 12, true}}, 1250);
  result.bankroll_change = 250;
  result.roll->color = "G";
  // This progress is what makes the routine go on to the check and icons steps; the second result
  // below leaves it out and expects neither.
  result.town_bets.UPTOWN = std::vector<int>{8, 9, 10};
  Apply(result, 4, 4);
  ASSERT_EQ(rolls->Rolls.size(), 1u);
  EXPECT_EQ(rolls->Rolls.front().bankroll_change, 250);
  // The list would hold 1000 if the roll were added before the new bankroll was set.
  EXPECT_EQ(rolls->bankrollAtRoll, std::vector<float>{1250});
  EXPECT_EQ(message->MainTextColor, "G");
  const int t0 = static_cast<int>(start * 10 + 0.5);
  const auto at = [&](const char *what, int tenths) {
    return std::string(what) + " @" + std::to_string(t0 + tenths) + " bankroll 1250";
  };
  // The new bet is restored before the win is marked, both within the same tenth as the result.
  // The two delayed steps must still be absent here.
  EXPECT_EQ(town->calls, (std::vector<std::string>{at("restore TOWNALL 12 contracted", 0), at("up won", 0)}));
  world.RunFor(0.5);
  EXPECT_EQ(town->calls, (std::vector<std::string>{at("restore TOWNALL 12 contracted", 0), at("up won", 0),
                                                   at("check", 2), at("icons", 4)}));

  // Without progress in the result the two later steps are left out; a bankroll that is no number
  // leaves the one shown.
  town->calls.clear();
  // Infinity stands for a bankroll that cannot be used; the 1250 from the first result has to
  // remain.
  GenericMessageData plain = Result(0, {}, {}, std::numeric_limits<float>::infinity());
  Apply(plain, 3, 3);
  world.RunFor(0.5);
  EXPECT_TRUE(town->calls.empty());
  EXPECT_EQ(stats->bankroll, 1250);
  world.ClearLog();
}

TEST_F(RoundResultApplication, AWonTownBetIsOffTheTableAndTheNextResultLeavesIt) {
  Build(false);
  PuckAt(0);
  MinMax::DirectlySetChipToIt(S("UPTOWN"), 10, Bet_Modifier_From::Server);
  Apply(Result(0, {{"UPTOWN", 30, 10, "W"}}), 4, 4);
  // The spot keeps showing its 10 chips with status WIN, but they no longer count among the bets.
  // Chips shown and money on the table differ from here on.
  ASSERT_EQ(StatusOf(S("UPTOWN")), Bet_Status::WIN);
  EXPECT_EQ(stats->getBets(), 0) << "a won town bet's chips are off the table";
  // The next results, with or without a row for it, take nothing off the table a second time.
  Apply(Result(8, {}), 2, 3);
  // This row names the won bet again with a stake of 10 and no outcome letter. Taking it down and
  // putting it back would disturb the totals, so the spot, its status and the bets must all stay
  // as they were.
  Apply(Result(8, {{"UPTOWN", 0, 10, ""}}), 2, 3);
  EXPECT_EQ(S("UPTOWN")->myChipValue(), 10);
  EXPECT_EQ(StatusOf(S("UPTOWN")), Bet_Status::WIN);
  EXPECT_EQ(stats->getBets(), 0);
  // With no bets on the table the rack holds the whole units of the entire bankroll; a second
  // deduction for the 10 would show as a difference here.
  EXPECT_EQ(stats->myRack, std::floor(stats->bankroll));
}

TEST_F(RoundResultApplication, WithoutATableOnlyTheTextColourIsSet) {
  Build(false);
  // An empty table id makes the routine stop after the text colour: the lost field bet keeps its
  // 10 chips and no roll or page is added.
  hub->CurrentTableDetail->id.clear();
  MinMax::DirectlySetChipToIt(S("FIELD"), 10, Bet_Modifier_From::Server);
  GenericMessageData result = Result(0, {{"FIELD", -10, 0, "L"}});
  result.roll->color = "R";
  Apply(result, 1, 1);
  EXPECT_EQ(message->MainTextColor, "R");
  EXPECT_EQ(S("FIELD")->myChipValue(), 10);
  EXPECT_TRUE(rolls->Rolls.empty());
  EXPECT_EQ(rolls->AdditionalPages, 0);
}

TEST(RoundResultBoxes, ANumbersBoxIsItsPlaceAmongTheLayoutsBoxes) {
  // Boxes 4..10 as a traditional table keeps them; text that is no number counts as 0.
  TestWorld world;
  auto *hub = world.scene().CreateObject("hub")->AddComponent<UIManager>();
  std::vector<std::unique_ptr<int>> keep;
  // The boxes share one BoardIndex and differ in their object names and their order in the list,
  // so the positions expected below cannot come from BoardIndex.
  for (int number : {4, 5, 6, 8, 9, 10}) {
    auto *box = world.scene().CreateObject(std::to_string(number))->AddComponent<BoardData>();
    box->BoardIndex = 4;
    hub->TradPointObjs.push_back(box);
  }
  // There is no box for 7, so 8 follows 6 directly and is at 3. Numbers without a box, such as 3
  // and 11 on this layout, give -1.
  const std::pair<int, int> expected[] = {{4, 0}, {6, 2}, {7, -1}, {8, 3}, {10, 5}, {3, -1}, {11, -1}};
  for (auto [number, position] : expected)
    EXPECT_EQ(GameEvents::Get_BoardIndexBy(number), position) << number;
  EXPECT_EQ(GameEvents::Get_BoardIndexBy(std::string("9")), 4);
  // Text that is no number counts as 0, and 0 has no box, so the answer is -1 just as for a 7.
  EXPECT_EQ(GameEvents::Get_BoardIndexBy(std::string("nine")), -1);
}

} // namespace
