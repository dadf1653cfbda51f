// Group bets across, inside and outside: which boxes take part, the chip factor of 6 and 8, the switch
// between place and buy bets in both directions, and that each group bet comes off with one undo.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "GroupBetsFixture.h"

namespace {

enum class Group { Across, Inside, Outside };

void RunGroup(Group group, bool increase) {
  switch (group) {
  case Group::Across:
    BRStaticBetBNR::BetAcrossBtnClick(increase);
    break;
  case Group::Inside:
    BRStaticBetBNR::BetInsideBtnClick(increase);
    break;
  case Group::Outside:
    BRStaticBetBNR::BetOutsideBtnClick(increase);
    break;
  }
}

// What a case changes from a traditional table with a minimum of 5 and the puck off, named where set.
struct GroupOptions {
  const char *sound = "AddChips"; // "" for none
  int point = 0;
  int betMin = 5;
  bool buy5and9 = false;
  bool bubble = false;
  bool removeSwitch = false;
  // The stake before lies under the table minimum, which undo's placement would raise it to.
  bool underMinimum = false;
};

struct GroupCase {
  const char *what;
  Group group;
  int chip;
  bool increase;
  StakeMap before;
  StakeMap after;
  GroupOptions with = {};
};

const std::vector<GroupCase> kCases = {
    {"across: every box, 6 and 8 by their factor",
     Group::Across,
     5,
     true,
     {},
     {{"PLACE 4", 5}, {"PLACE 5", 5}, {"PLACE 6", 6}, {"PLACE 8", 6}, {"PLACE 9", 5}, {"PLACE 10", 5}}},
    {"inside", Group::Inside, 5, true, {}, {{"PLACE 5", 5}, {"PLACE 6", 6}, {"PLACE 8", 6}, {"PLACE 9", 5}}},
    {"outside",
     Group::Outside,
     5,
     true,
     {},
     {{"PLACE 4", 5}, {"PLACE 5", 5}, {"PLACE 9", 5}, {"PLACE 10", 5}}},
    {"the point's box is skipped under a pass-line bet",
     Group::Inside,
     5,
     true,
     {{"PASSLINE", 10}},
     {{"PASSLINE", 10}, {"PLACE 5", 5}, {"PLACE 8", 6}, {"PLACE 9", 5}},
     {.point = 6}},
    {"the point's box is skipped under a don't-pass bet",
     Group::Inside,
     5,
     true,
     {{"DON'T PASS", 10}},
     {{"DON'T PASS", 10}, {"PLACE 5", 5}, {"PLACE 8", 6}, {"PLACE 9", 5}},
     {.point = 6}},
    {"the point's box takes part without a line bet",
     Group::Inside,
     5,
     true,
     {},
     {{"PLACE 5", 5}, {"PLACE 6", 6}, {"PLACE 8", 6}, {"PLACE 9", 5}},
     {.point = 6}},
    {"a chip under the minimum is raised to it before the factor",
     Group::Inside,
     1,
     true,
     {},
     {{"PLACE 5", 5}, {"PLACE 6", 6}, {"PLACE 8", 6}, {"PLACE 9", 5}}},
    {"a place bet reaching 20 becomes a buy bet",
     Group::Outside,
     5,
     true,
     {{"PLACE 4", 15}},
     {{"BUY 4", 20}, {"PLACE 5", 5}, {"PLACE 9", 5}, {"PLACE 10", 5}}},
    {"a place bet under 20 stays",
     Group::Outside,
     1,
     true,
     {{"PLACE 4", 15}},
     {{"PLACE 4", 16}, {"PLACE 5", 5}, {"PLACE 9", 5}, {"PLACE 10", 5}}},
    {"a buy bet taken under 20 becomes a place bet",
     Group::Outside,
     5,
     false,
     {{"BUY 4", 20}},
     {{"PLACE 4", 15}},
     {.sound = "RemoveChips"}},
    {"a remainder under the minimum is not put back",
     Group::Outside,
     5,
     false,
     {{"BUY 4", 20}},
     {},
     {.sound = "RemoveChips", .betMin = 25, .underMinimum = true}},
    {"a buy bet still over 20 stays a buy bet",
     Group::Outside,
     5,
     false,
     {{"BUY 4", 30}},
     {{"BUY 4", 25}},
     {.sound = "RemoveChips"}},
    {"5 and 9 are bought where the table allows it",
     Group::Inside,
     20,
     true,
     {},
     {{"BUY 5", 20}, {"BUY 6", 24}, {"BUY 8", 24}, {"BUY 9", 20}},
     {.buy5and9 = true}},
    {"5 and 9 stay place bets elsewhere",
     Group::Inside,
     20,
     true,
     {},
     {{"PLACE 5", 20}, {"BUY 6", 24}, {"BUY 8", 24}, {"PLACE 9", 20}}},
    {"a Bubble table bets the buy spots",
     Group::Outside,
     5,
     true,
     {},
     {{"BUY 4", 20}, {"PLACE 5", 5}, {"PLACE 9", 5}, {"BUY 10", 20}},
     {.bubble = true}},
    {"a Bubble table keeps taking off the buy spot",
     Group::Outside,
     5,
     false,
     {{"BUY 4", 20}},
     {},
     {.sound = "RemoveChips", .bubble = true}},
    {"the remove-bets switch takes off",
     Group::Outside,
     5,
     true,
     {{"PLACE 4", 10}, {"PLACE 10", 5}},
     {{"PLACE 4", 5}},
     {.sound = "RemoveChips", .removeSwitch = true}},
    {"nothing to take off", Group::Across, 5, false, {}, {}, {.sound = ""}},
};

TEST_F(GroupBetsTest, GroupBetsPlaceAndSwitchAndComeOffWithOneUndo) {
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Tables table = SampleTable();
    table.bet_min = c.with.betMin;
    table.buy5and9 = c.with.buy5and9;
    SetTable(table);
    game->Table_Type = c.with.bubble ? Table_Type::Bubble : Table_Type::Traditional;
    for (const auto &[name, stake] : c.before)
      Preset(name, stake);
    SetPuck(c.with.point);
    BettingRules::ChipsValue = c.chip;
    rules->RemoveBets.isOn = c.with.removeSwitch;
    const BoardState start = Now();
    const size_t undos = undo->lastMoveType.size();
    sounds->played.clear();

    RunGroup(c.group, c.increase);
    EXPECT_EQ(Stakes(), c.after);
    ExpectMoneyConsistent();
    const std::vector<std::string> sound =
        *c.with.sound ? std::vector<std::string>{c.with.sound} : std::vector<std::string>{};
    EXPECT_EQ(sounds->played, sound);

    rules->RemoveBets.isOn = false;
    if (c.after == c.before) {
      EXPECT_EQ(undo->lastMoveType.size(), undos) << "a group bet that changed nothing is no undo step";
    } else if (!c.with.underMinimum) {
      ASSERT_EQ(undo->lastMoveType.size(), undos + 1);
      undo->RepeatLastMove();
      EXPECT_EQ(Now().stakes, start.stakes);
      EXPECT_EQ(Now().rack, start.rack);
      ExpectMoneyConsistent();
    }
    EmptySpots();
    undo->New_Round();
  }
}

// The switch between place and buy keeps the bet's status, both ways.
TEST_F(GroupBetsTest, SwitchingCarriesTheStatus) {
  Preset("PLACE 4", 15, Bet_Status::OFF);
  BettingRules::ChipsValue = 5;
  BRStaticBetBNR::BetOutsideBtnClick(true);
  EXPECT_EQ(At("BUY 4")->myChipValueWithoutVig, 20);
  EXPECT_EQ(At("BUY 4")->Status_Controller.Bet_Status, Bet_Status::OFF);

  BRStaticBetBNR::BetOutsideBtnClick(false);
  EXPECT_EQ(At("PLACE 4")->myChipValueWithoutVig, 15);
  EXPECT_EQ(At("PLACE 4")->Status_Controller.Bet_Status, Bet_Status::OFF);
}

// The stake left when a buy 6 goes back to place is moved as it is, not scaled by the 6-and-8 toggle.
TEST_F(GroupBetsTest, ABuyBackToPlaceKeepsItsRemainderUnderTheSixAndEightToggle) {
  hub->Sixand8Lock = true;
  Preset("BUY 6", 24);
  BettingRules::ChipsValue = 5;
  BRStaticBetBNR::BetInsideBtnClick(false);
  EXPECT_EQ(Stakes(), (StakeMap{{"PLACE 6", 19}}));
  ExpectMoneyConsistent();
  undo->RepeatLastMove();
  EXPECT_EQ(Stakes(), (StakeMap{{"BUY 6", 24}}));
  ExpectMoneyConsistent();
}

// With the commission paid up front, a switch and its undo each settle the commission exactly.
TEST_F(GroupBetsTest, UndoOfASwitchRestoresStakesStatusesAndCommission) {
  Tables table = SampleTable();
  table.vig_buy_before = true;
  SetTable(table);
  BettingRules::ChipsValue = 5;
  const std::vector<std::pair<const char *, bool>> steps = {
      {"place 4 to buy 4", true}, {"add to the buy bet", true}, {"take the buy back to place", false}};
  Preset("PLACE 4", 15);
  Preset("PLACE 6", 12);
  for (const auto &[what, increase] : steps) {
    SCOPED_TRACE(what);
    const BoardState before = Now();
    BRStaticBetBNR::BetOutsideBtnClick(increase);
    ASSERT_NE(Now(), before);
    ExpectMoneyConsistent();
    const BoardState after = Now();
    undo->RepeatLastMove();
    EXPECT_EQ(Now(), before);
    ExpectMoneyConsistent();
    // Done again, so the next step starts from it.
    BRStaticBetBNR::BetOutsideBtnClick(increase);
    EXPECT_EQ(Now(), after);
  }
  EXPECT_GT(At("BUY 4")->VigValue + At("BUY 10")->VigValue, 0) << "the buy bets carried commission";
}

TEST_F(GroupBetsTest, CraplessOutsideBetsTheCrapsNumbers) {
  for (int n : {2, 3, 11, 12}) {
    DoubleObjectDetailHolder box;
    box.PlaceBet =
        Named<BetsStatus_Scriptable_Basic_Place>("PLACE " + std::to_string(n), static_cast<Board_ID>(n));
    box.Index = n;
    rules->betAcrossListForPlace.push_back(box);
  }
  Tables table = SampleTable();
  table.crapless = true;
  SetTable(table);
  BettingRules::ChipsValue = 5;
  BRStaticBetBNR::BetOutsideBtnClick(true);
  EXPECT_EQ(Stakes(), (StakeMap{{"PLACE 2", 5}, {"PLACE 3", 5}, {"PLACE 11", 5}, {"PLACE 12", 5}}));
  BRStaticBetBNR::BetAcrossBtnClick(true);
  EXPECT_EQ(Stakes().size(), 10u) << "across takes every box the board has";
}

// A chip at the top of the int range overflowed the stake-plus-chip sum, which then kept the bet a place
// bet at its maximum instead of buying it.
TEST_F(GroupBetsTest, AHugeChipStillBuysTheBox) {
  Preset("PLACE 4", 10);
  BettingRules::ChipsValue = std::numeric_limits<int>::max();
  BRStaticBetBNR::BetOutsideBtnClick(true);
  EXPECT_EQ(At("PLACE 4")->myChipValueWithoutVig, 0);
  EXPECT_EQ(At("BUY 4")->myChipValueWithoutVig, 500) << "the table maximum";
  ExpectMoneyConsistent();
}

// Taking off a negative chip put a billion chips on the spot that the rack never paid for.
TEST_F(GroupBetsTest, ANegativeChipTakesNothingOffAndPutsNothingOn) {
  Preset("PLACE 4", 10);
  Preset("PLACE 6", 12);
  const BoardState start = Now();
  BettingRules::ChipsValue = std::numeric_limits<int>::min();
  BRStaticBetBNR::BetOutsideBtnClick(false);
  BRStaticBetBNR::BetInsideBtnClick(false);
  EXPECT_EQ(Now(), start);
  ExpectMoneyConsistent();
}

} // namespace
