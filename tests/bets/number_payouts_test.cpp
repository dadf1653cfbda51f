// The win of a stake on the numbers: place under each schedule, buy and lay under each commission
// option, at whole-unit and exact-payout tables, and the schedule the board's labels show.

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

#include "NumberPayoutsFixture.h"
#include "bets/Buy_calculations.h"
#include "bets/Lay_calculations.h"
#include "bets/Place_calculations.h"

namespace {

// Names for the bool in the tables below, where a bare true or false would be hard to read.
constexpr bool Whole = true, Exact = false;

// The arithmetic tests choose a table with UseOptions and call Get_WinValue directly. The booking
// tests further down put stakes on boxes and run the complete rules.
class NumberPayoutsTest : public NumberPayoutsBoardTest {
protected:
  // Starts from the sample table and changes only what affects these payouts. The table is
  // crapless in every case, so that 2, 3, 11 and 12 can be tested too, and one flag sets the
  // commission option for buy and lay together.
  void UseOptions(bool whole, int schedule = 25, bool craplessPayout = false, bool vigBefore = false) {
    Tables t = SampleTable();
    t.payout_whole = whole;
    t.payout_schedule = schedule;
    t.crapless = true;
    t.crapless_payout = craplessPayout;
    t.vig_buy_before = t.vig_lay_before = vigBefore;
    UseTable(t);
  }
};

// At whole-unit tables the full units win at the ratio and the rest wins even money. 5 on the 2 at
// 11 for 2 is two units, 22, plus 1 for the last chip: 23, against 27.5 exact. 2 on the 2 at 25
// for 5 fills no unit and wins just 2. The schedule changes only the outer numbers; 6 pays 7 for 6
// under all three. Exact wins are cut to the cent: 11.666... is 11.66. Zero and negative stakes
// win 0.
TEST_F(NumberPayoutsTest, PlaceWinsUnderEachScheduleToTheCent) {
  struct Case {
    bool whole;
    int schedule;
    int number;
    float stake;
    float win;
  } cases[] = {
      {Whole, 25, 6, 10, 11}, {Exact, 25, 6, 10, 11.66}, {Whole, 11, 6, 10, 11},  {Exact, 11, 6, 10, 11.66},
      {Whole, 0, 6, 10, 11},  {Exact, 0, 6, 10, 11.66},  {Whole, 25, 5, 7, 9},    {Exact, 25, 5, 7, 9.8},
      {Exact, 11, 5, 7, 9.8}, {Exact, 0, 5, 7, 9.8},     {Whole, 25, 2, 5, 25},   {Exact, 25, 2, 5, 25},
      {Whole, 0, 2, 5, 25},   {Exact, 0, 2, 5, 25},      {Whole, 11, 2, 5, 23},   {Exact, 11, 2, 5, 27.5},
      {Whole, 25, 2, 2, 2},   {Exact, 25, 2, 2, 10},     {Exact, 25, 4, 9, 16.2}, {Exact, 0, 4, 9, 16.2},
      {Exact, 25, 8, 18, 21}, {Whole, 25, 9, 3, 3},      {Exact, 11, 3, 8, 22},   {Whole, 25, 4, 0, 0},
      {Exact, 25, 4, -5, 0},
  };
  for (const Case &c : cases) {
    UseOptions(c.whole, c.schedule);
    EXPECT_NEAR(Place_calculations::Get_WinValue(c.number, c.stake), c.win, 1e-4)
        << (c.whole ? "whole" : "exact") << " schedule " << c.schedule << ", " << c.stake << " on the "
        << c.number;
  }
}

// With the commission from the win, 25 on the 5 earns 37.5 less 1.25, so 36.25 exact and 36 whole.
// With the commission paid along with the bet, the total passed in includes it: 21 on the 4 is a
// bet of 20 plus 1, and the win is 40 less that 1, so 39. Likewise 31 on the 6 is 30 plus 1 and
// wins 36 less 1.
TEST_F(NumberPayoutsTest, BuyWinsUnderBothCommissionOptions) {
  struct Case {
    bool vigBefore;
    bool whole;
    int number;
    float total;
    float win;
  } cases[] = {
      {false, Whole, 4, 20, 39},    {false, Exact, 4, 20, 39}, {false, Whole, 5, 25, 36},
      {false, Exact, 5, 25, 36.25}, {false, Whole, 4, 5, 9},   {false, Exact, 6, 7, 8.05},
      {true, Whole, 4, 21, 39},     {true, Exact, 4, 21, 39},  {true, Whole, 6, 31, 35},
      {true, Whole, 10, 0, 0},
  };
  for (const Case &c : cases) {
    UseOptions(c.whole, 25, false, c.vigBefore);
    EXPECT_NEAR(Buy_calculations::Get_WinValue(c.number, c.total), c.win, 1e-4)
        << (c.vigBefore ? "commission with the bet, " : "commission from the win, ")
        << (c.whole ? "whole" : "exact") << ", " << c.total << " on the " << c.number;
  }
}

// Here the commission is measured on the win, not the stake. 30 on the 6 earns 25; 5% of that is
// 1.25, leaving 23.75 exact. At a whole-unit table the commission itself is cut to 1 first,
// leaving 24, so 10 on the 4 keeps its full 5. Less than one unit wins nothing: 5 on the 8 needs
// 6. When the commission comes with the bet, it is passed in and subtracted, and a negative one
// counts as none.
TEST_F(NumberPayoutsTest, LayWinsUnderBothCommissionOptions) {
  struct Case {
    bool vigBefore;
    bool whole;
    int number;
    float stake;
    float commission;
    double win;
  } cases[] = {
      {true, Whole, 4, 40, 1, 19},    {true, Exact, 4, 40, 1, 19},     {true, Whole, 4, 40, -3, 20},
      {false, Whole, 6, 30, 0, 24},   {false, Exact, 6, 30, 0, 23.75}, {false, Whole, 4, 10, 0, 5},
      {false, Exact, 4, 10, 0, 4.75}, {false, Exact, 9, 33, 0, 20.9},  {false, Whole, 8, 5, 0, 0},
      {false, Exact, 4, 0, 0, 0},
  };
  for (const Case &c : cases) {
    UseOptions(c.whole, 25, false, c.vigBefore);
    EXPECT_NEAR(Lay_calculations::Get_WinValue(c.number, c.stake, c.commission), c.win, 1e-4)
        << (c.vigBefore ? "commission with the bet, " : "commission from the win, ")
        << (c.whole ? "whole" : "exact") << ", " << c.stake << " on the " << c.number;
  }
}

// The label a crapless box shows and the payout paid come from one schedule.
TEST_F(NumberPayoutsTest, TheBoardsLabelIsThePayoutPaid) {
  // The crapless flag matters only when no schedule is set: 0 becomes 11 with it and stays 0
  // without it. A schedule of 25 or 11 wins over the flag.
  struct Case {
    int schedule;
    bool craplessPayout;
    int paid;
    const char *two;
    const char *three;
    float exactWinOf4OnThe2;
  } cases[] = {
      {25, false, 25, "25:5", "13:5", 20}, {11, false, 11, "11:2", "11:4", 22},
      {0, true, 11, "11:2", "11:4", 22},   {0, false, 0, "25:5", "13:5", 20},
      {25, true, 25, "25:5", "13:5", 20},  {11, true, 11, "11:2", "11:4", 22},
  };
  for (const Case &c : cases) {
    UseOptions(Exact, c.schedule, c.craplessPayout);
    SCOPED_TRACE(::testing::Message()
                 << "schedule " << c.schedule << ", crapless payout " << c.craplessPayout);
    // Label and payout are checked side by side for each setting. 4 on the 2 wins 20 at 25 for 5
    // and 22 at 11 for 2, so a label from the wrong schedule would not match the money. 2 shares
    // its ratio with 12, and 3 with 11.
    EXPECT_EQ(Place_calculations::Schedule(Table()), c.paid);
    EXPECT_EQ(Place_calculations::PayoutText(2, Table()), c.two);
    EXPECT_EQ(Place_calculations::PayoutText(12, Table()), c.two);
    EXPECT_EQ(Place_calculations::PayoutText(3, Table()), c.three);
    EXPECT_EQ(Place_calculations::PayoutText(11, Table()), c.three);
    EXPECT_NEAR(Place_calculations::Get_WinValue(2, 4), c.exactWinOf4OnThe2, 1e-4);
  }
  EXPECT_EQ(Place_calculations::PayoutText(6, Table()), "7:6");
  // 7 has no place bet, so its label is empty.
  EXPECT_EQ(Place_calculations::PayoutText(7, Table()), "");
  // Loads 3 for 2, the odds of the 5. The factors are shared with the payout rules, so drawing a
  // label in between must not replace them.
  betsUtilities::betsCalculation::setFactorsValue(5);
  Place_calculations::PayoutText(2, Table());
  EXPECT_EQ(betsUtilities::betsCalculation::f6, 3) << "writing a label keeps the loaded factors";
}

// Runs the complete rules over three rolls on one set of stakes. Nothing is cleared between rolls:
// BetResult shows the latest booking, while the static totals add up to the end. The rules leave
// the stakes alone, so the place bet that wins 18 on the first roll can lose its 10 on the last.
TEST_F(NumberPayoutsTest, PlaceBuyAndLayRulesBookTheirBoxes) {
  UseOptions(Whole, 25, false, false);
  BoardData *four = Box(4);
  BoardData *six = Box(6);
  ObjectDetails *place4 = four->mineAllObj_Scripts[BoardData::Place];
  ObjectDetails *place6 = six->mineAllObj_Scripts[BoardData::Place];
  ObjectDetails *buy4 = four->mineAllObj_Scripts[BoardData::Buy];
  ObjectDetails *lay6 = six->mineAllObj_Scripts[BoardData::Lay];
  place4->myChipValueWithoutVig = 10;
  place6->myChipValueWithoutVig = 12;
  buy4->myChipValueWithoutVig = 20;
  lay6->myChipValueWithoutVig = 30;
  // The commission of the lay is kept apart from its 30. It comes on top in a loss, which is why
  // the 6 costs 31 below.
  lay6->VigValue = 1;

  Roll(2, 2);
  Place_calculations::Place_calculation();
  Buy_calculations::Buy_calculation();
  Lay_calculations::Lay_calculation();
  EXPECT_FLOAT_EQ(place4->BetResult, 18);
  EXPECT_FLOAT_EQ(place6->BetResult, 0);
  EXPECT_FLOAT_EQ(buy4->BetResult, 39);
  EXPECT_FLOAT_EQ(lay6->BetResult, 0);

  // Only the lay rule runs for this roll. The place bet on the 6 would win as well, and its 14
  // would then have to be added to the totals at the end.
  Roll(3, 3);
  Lay_calculations::Lay_calculation();
  EXPECT_FLOAT_EQ(lay6->BetResult, -31);

  Roll(3, 4);
  Place_calculations::Place_calculation();
  Buy_calculations::Buy_calculation();
  Lay_calculations::Lay_calculation();
  EXPECT_FLOAT_EQ(place4->BetResult, -10);
  EXPECT_FLOAT_EQ(place6->BetResult, -12);
  EXPECT_FLOAT_EQ(buy4->BetResult, -20);
  // 30 at 5 for 6 is 25, less a commission of 1 taken from the win.
  EXPECT_FLOAT_EQ(lay6->BetResult, 24);
  EXPECT_FLOAT_EQ(betsUtilities::betsCalculation::WinningAmount, 18 + 39 + 24);
  EXPECT_FLOAT_EQ(betsUtilities::betsCalculation::LosingAmount, 31 + 10 + 12 + 20);
}

// Both ways a number bet can be decided are rolled, the 4 itself and the seven, so each of the
// three bets would win once and lose once if it were on.
TEST_F(NumberPayoutsTest, OffNumberBetsAreNotBooked) {
  BoardData *four = Box(4);
  for (std::size_t place : {BoardData::Lay, BoardData::Place, BoardData::Buy}) {
    four->mineAllObj_Scripts[place]->myChipValueWithoutVig = 20;
    // A marker, since booking 0 would also be wrong here: an off bet must not have its result
    // written at all.
    four->mineAllObj_Scripts[place]->BetResult = 99;
    SetOff(four->mineAllObj_Scripts[place]);
  }
  for (auto [d1, d2] : {std::pair{2, 2}, std::pair{3, 4}}) {
    Roll(d1, d2);
    Place_calculations::Place_calculation();
    Buy_calculations::Buy_calculation();
    Lay_calculations::Lay_calculation();
  }
  for (std::size_t place : {BoardData::Lay, BoardData::Place, BoardData::Buy})
    EXPECT_FLOAT_EQ(four->mineAllObj_Scripts[place]->BetResult, 99) << "place " << place;
  EXPECT_FLOAT_EQ(betsUtilities::betsCalculation::WinningAmount, 0);
  EXPECT_FLOAT_EQ(betsUtilities::betsCalculation::LosingAmount, 0);
}

// A box with a missing spot or a name that is no number, and a scene without dice, are skipped.
TEST_F(NumberPayoutsTest, IncompleteBoardsAreSkipped) {
  BoardData *odd = Box("five");
  odd->mineAllObj_Scripts[BoardData::Place]->myChipValueWithoutVig = 10;
  BoardData *gap = Box(9);
  gap->mineAllObj_Scripts = {};
  hub->TradPointObjs.push_back(nullptr);
  // Makes a 5, the number that the box called "five" would win on if its name were understood.
  Roll(2, 3);
  Place_calculations::Place_calculation();
  Buy_calculations::Buy_calculation();
  Lay_calculations::Lay_calculation();
  EXPECT_FLOAT_EQ(odd->mineAllObj_Scripts[BoardData::Place]->BetResult, 0);

  // Without a table detail the rule must still return, and the arithmetic must still work. 12 on
  // the 6 is 14 under both payout options, so the check does not depend on which one is left in
  // force.
  hub->CurrentTableDetail.reset();
  Place_calculations::Place_calculation();
  EXPECT_NEAR(Place_calculations::Get_WinValue(6, 12), 14, 1e-4);
  EXPECT_FLOAT_EQ(betsUtilities::betsCalculation::WinningAmount, 0);
}

} // namespace
