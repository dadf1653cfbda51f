// Undo of the round's moves: each press restores the exact stake and commission before the newest
// move, group records come off with one press, one-player tables limit the presses, and undo waits
// for betting to be open like a tap.

#include <gtest/gtest.h>

#include "BetBoardFixture.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BetsStatus_Scriptable_Basic_Puck.h"

namespace {

using From = Bet_Modifier_From;

class UndoTest : public BetBoardTest {
protected:
  void SetUp() override {
    BetBoardTest::SetUp();
    Tables table = SampleTable();
    table.vig_buy_before = true;
    SetTable(table);
    buy = Spot<BetsStatus_Scriptable_Basic_Puck_Buy>("BUY 4", Board_ID::Four);
    field = Spot<BetsStatus_Basic_Field>("FIELD");
  }
  struct Snapshot {
    int buyStake;
    float buyCommission;
    int fieldStake;
    int rack;
    bool operator==(const Snapshot &) const = default;
  };
  Snapshot Now() const {
    return {buy->myChipValueWithoutVig, buy->VigValue, field->myChipValueWithoutVig, Rack()};
  }
  void Tap(ObjectDetails *spot, int chip) { MinMax::PlaceBet(rules, spot, chip, From::User, true, false); }
  void TakeOff(ObjectDetails *spot, int chip) {
    MinMax::RemoveAmountChip(spot, chip, From::User, true, true, false);
  }

  ObjectDetails *buy = nullptr;
  ObjectDetails *field = nullptr;
};

// Every move is undone in turn, newest first, back to the empty board.
TEST_F(UndoTest, SequenceOfMovesUndoneNewestFirst) {
  std::vector<Snapshot> before;
  const std::vector<std::function<void()>> moves = {
      [&] { Tap(buy, 25); },       // stake 25, commission 1
      [&] { Tap(field, 10); },     //
      [&] { Tap(buy, 25); },       // stake 50, commission 2
      [&] { TakeOff(buy, 10); },   // stake 40, commission 2
      [&] { TakeOff(field, 10); }, // the whole field bet comes down
      [&] { TakeOff(buy, 25); },   // under the minimum: the whole buy comes down
      [&] { MinMax::PutBetDown(field, true); },
  };
  for (const auto &move : moves) {
    before.push_back(Now());
    move();
    ExpectMoneyConsistent();
  }
  ASSERT_EQ(undo->lastMoveType.size(), 6u) << "putting down an empty spot records nothing to restore";
  before.pop_back();
  while (!before.empty()) {
    undo->RepeatLastMove();
    EXPECT_EQ(Now(), before.back()) << "after undoing move " << before.size();
    ExpectMoneyConsistent();
    before.pop_back();
  }
  EXPECT_TRUE(undo->lastMoveType.empty());
}

TEST_F(UndoTest, UndoOfPuttingABetDownRestoresStakeAndCommission) {
  Tap(buy, 45);
  const Snapshot placed = Now();
  ASSERT_EQ(placed.buyCommission, 2);
  MinMax::PutBetDown(buy, true);
  EXPECT_EQ(buy->myChipValueWithoutVig, 0);
  EXPECT_EQ(Rack(), 1000);
  undo->RepeatLastMove();
  EXPECT_EQ(Now(), placed);
  ExpectMoneyConsistent();
}

// A table limit of 0 means none for the game's and the server's changes; undo still gives back
// exactly the chips the change moved. With no maximum an undo put nothing back on a stake above its
// own amount; with no minimum it took down the chips that lay there before the change.
TEST_F(UndoTest, UndoGivesBackExactlyTheChangeWhateverTheTablesLimits) {
  struct Case {
    const char *what;
    int betMin, betMax;
    int stake;
    From from;
    int change; // chips put on, or taken off when negative
  };
  const Case cases[] = {
      {"no maximum: a chip taken off a larger stake", 100, 0, 120, From::Game, -1},
      {"no maximum: the player's chips taken off", 5, 0, 120, From::User, -20},
      {"no minimum: chips added to a small stake", 0, 500, 1, From::User, 100},
      {"no minimum: the game's chips added", 0, 500, 1, From::Game, 100},
  };
  for (const auto &c : cases) {
    Tables table = SampleTable();
    table.bet_min = c.betMin;
    table.bet_max = c.betMax;
    SetTable(table);
    MinMax::DirectlySetChipToIt(field, c.stake, From::Server);
    ASSERT_EQ(field->myChipValueWithoutVig, c.stake) << c.what;
    const Snapshot start = Now();
    if (c.change > 0)
      MinMax::AddAmountChip(field, c.change, c.from, false, true, false, false);
    else
      MinMax::RemoveAmountChip(field, -c.change, c.from, false, true, false);
    ASSERT_EQ(field->myChipValueWithoutVig, c.stake + c.change) << c.what;
    undo->RepeatLastMove();
    EXPECT_EQ(Now(), start) << c.what;
    ExpectMoneyConsistent(c.what);
    field->SetCurrentbetValue();
    undo->New_Round();
  }
}

TEST_F(UndoTest, AGroupRecordComesOffWithOnePress) {
  auto *place = Spot<BetsStatus_Scriptable_Basic_Place>("PLACE 5", Board_ID::Five);
  Tap(field, 10);
  const Snapshot start = Now();
  undo->OnWhatItIs = LastTypeUndoMove::BetBNR;
  BRStaticBetBNR::lastMoveType = {LastTypeUndoMove::BetBNR, nullptr, 0, {}};
  MinMax::AddAmountChip(place, 5, From::Game, false, true, false, false);
  MinMax::AddAmountChip(buy, 25, From::Game, false, true, false, false);
  MinMax::RemoveAmountChip(field, 5, From::Game, false, true, false);
  undo->OnWhatItIs = LastTypeUndoMove::Nothing;
  ASSERT_EQ(BRStaticBetBNR::lastMoveType._savedBets.size(), 3u);
  undo->lastMoveType.push_back(BRStaticBetBNR::lastMoveType);

  undo->RepeatLastMove();
  EXPECT_EQ(Now(), start);
  EXPECT_EQ(place->myChipValueWithoutVig, 0);
  ExpectMoneyConsistent();
}

TEST_F(UndoTest, OnePlayerTablesAllowTheirUndosPerRound) {
  Table().no_of_players = "one";
  undo->New_Round();
  Tap(field, 10);
  Tap(field, 10);
  undo->RepeatLastMove();
  EXPECT_EQ(field->myChipValueWithoutVig, 10);
  sounds->played.clear();
  undo->RepeatLastMove();
  EXPECT_EQ(field->myChipValueWithoutVig, 10) << "the round's one undo is spent";
  EXPECT_EQ(sounds->played, std::vector<std::string>{"UndoLastMove"});

  undo->New_Round();
  EXPECT_TRUE(undo->lastMoveType.empty()) << "undo reaches back only into this betting window";
}

TEST_F(UndoTest, UndoWaitsForBettingToBeOpen) {
  Tap(field, 10);
  gate->SetGameToNotAllowUserBets();
  game->requests.clear();
  undo->RepeatLastMove();
  EXPECT_EQ(field->myChipValueWithoutVig, 10);
  EXPECT_EQ(undo->lastMoveType.size(), 1u);
  EXPECT_EQ(game->requests, std::vector<UserRequest>{UserRequest::ClickedOnBets});
  gate->SetGameToAllowUserBets();
  undo->RepeatLastMove();
  EXPECT_EQ(field->myChipValueWithoutVig, 0);
  ExpectMoneyConsistent();
}

} // namespace
