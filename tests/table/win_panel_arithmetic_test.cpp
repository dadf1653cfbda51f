/*
 * Checks the figures behind the win panels: how far a winning stake is raised and how much odds it
 * takes. Tables of bets run through the place and buy calculations for Half, Full and Up; the
 * smaller step, parlay and odds functions are pinned figure by figure. Two kinds of result must be
 * kept apart: a press returns chips to add, so the tables add the stake back before comparing,
 * while the odds functions return the whole target stake.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "table/WinPanelArithmetic.h"

using namespace win_panels;

namespace {

struct PlaceCase {
  const char *name;
  PlaceBet bet;
  int shown[3]; // the "Press to" amounts: chips added plus the total
};

TEST(PlacePress, OffersHalfFullAndUpInTheNumbersUnitsAndSteps) {
  // Large enough that neither the maximum nor the rack limits a row, so a row that does test a
  // limit stands out by its small number.
  constexpr int kLots = 100000;
  const PlaceCase cases[] = {
      {"6 with 12, win 14", {6, 12, 12, 14, kLots, kLots}, {18, 24, 30}},
      {"8 with 150, win 175: steps of 60 above 178", {8, 150, 150, 175, kLots, kLots}, {180, 300, 360}},
      {"6 with 3: below a unit, one, the stake and one more", {6, 3, 3, 7, kLots, kLots}, {4, 6, 7}},
      {"5 with 50, win 70: steps of 25 above 49", {5, 50, 50, 70, kLots, kLots}, {75, 100, 125}},
      {"5 with 100, win 140: press up passes 200, plus one, to 250",
       {5, 100, 100, 140, kLots, kLots},
       {150, 200, 250}},
      {"6 with 12, win 14, rack 10: press up stops", {6, 12, 12, 14, kLots, 10}, {18, 24, 12}},
      {"6 with 12, win 14, maximum 20: capped to the unit below", {6, 12, 12, 14, 20, kLots}, {18, 18, 18}},
      {"crapless 2 with 10, win 55: unit 2, steps of 25 above 49",
       {2, 10, 10, 55, kLots, kLots, true},
       {36, 50, 74}},
      {"crapless 11 without its own payout: unit 5", {11, 10, 10, 55, kLots, kLots, false}, {35, 50, 75}},
  };
  for (const PlaceCase &c : cases) {
    const Press choices[] = {Press::Half, Press::Full, Press::Up};
    // The choices are numbered from 2 because the panel's first button is Same Bet.
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(PlaceXCalculation(choices[k], c.bet).amount + c.bet.total, c.shown[k])
          << c.name << ", choice " << k + 2;
  }
}

TEST(PlacePress, TheTargetIsWhatTheStakeBecomes) {
  const PressResult up = PlaceXCalculation(Press::Up, {8, 150, 150, 175, 100000, 100000});
  EXPECT_EQ(up.target, 360);
  // The 150 already on the number plus these 210 chips make the target of 360.
  EXPECT_EQ(up.amount, 210);
  // Steps of 60 are exact: a target of 360 is not taken down to 300 by the 1.2 factor.
  EXPECT_EQ(PlaceXCalculation(Press::Full, {6, 180, 180, 180, 100000, 100000}).target, 360);
}

// In the last row the limit of 260 cuts Up's 300 to exactly 260, whereas a place bet would drop to
// a whole unit.
TEST(BuyPress, StepsOfFiveThenTwentyFiveFromFiftyAndFiftyFromOneHundredFifty) {
  struct Case {
    BuyBet bet;
    int shown[3];
  } const cases[] = {
      {{20, 39, 100000}, {35, 50, 75}},
      {{100, 195, 100000}, {150, 250, 300}},
      {{100, 195, 260}, {150, 250, 260}},
  };
  for (const Case &c : cases) {
    const Press choices[] = {Press::Half, Press::Full, Press::Up};
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(BuyXCalculation(choices[k], c.bet).amount + c.bet.stake, c.shown[k])
          << "buy " << c.bet.stake << " win " << c.bet.win << ", choice " << k + 2;
  }
}

TEST(WinPanelSteps, HardwaysAndHopsStepByTheirStake) {
  EXPECT_EQ(StepUnit(4), 1);
  EXPECT_EQ(StepUnit(5), 5);
  EXPECT_EQ(StepUnit(25), 25);
  EXPECT_EQ(StepUnit(100), 100);
  EXPECT_EQ(Hard2Calculation(7, 9), 2); // 5 would pass the maximum
  EXPECT_EQ(Hard2Calculation(7, 100), 5);
  // The win of 50 would make 57, so only 30 - 7 = 23 chips go up; in the next case 7 + 20 = 27
  // fits and the whole win is added.
  EXPECT_EQ(Hard4Calculation(7, 50, 30), 23);
  EXPECT_EQ(Hard4Calculation(7, 20, 30), 20);
  EXPECT_EQ(HopUpCalculation(5, 5, 8), 3);
  EXPECT_EQ(HopParlayCalculation(10, 150, 100), 90);
  // Both results are the second figure less the first: 15 - 10 = 5 and 20 - 10 = 10.
  EXPECT_EQ(ParlayCalculation(10, 15), 5);
  EXPECT_EQ(ParlayCalculation(10, 20), 10);
}

TEST(WinPanelSteps, AllUpGivesEachHardwayAStepWithinItsOwnMaximum) {
  // A winning hard 6 of 7 (step 5) and a maximum of 9.
  EXPECT_EQ(AllUpShare(5, 0, 9), 5);
  EXPECT_EQ(AllUpShare(5, 5, 9), 4);
  EXPECT_EQ(AllUpShare(5, 7, 9), 2);
  EXPECT_EQ(AllUpShare(5, 9, 9), 0);
  // A stake already over the maximum gets 0, not 9 - 12 = -3, so this share takes no chips down.
  EXPECT_EQ(AllUpShare(5, 12, 9), 0);
}

TEST(OddsTargets, RightSideEvensFiveAndNineAndWrongSideLaysWholePairs) {
  // Odds on 5 and 9 pay 3 to 2, so an even stake pays in whole chips: 5 becomes 6, while 2 x 5 =
  // 10 is even already.
  EXPECT_EQ(TakeOddsTarget(1, 5, 5, true), 6);
  EXPECT_EQ(TakeOddsTarget(2, 5, 5, true), 10);
  EXPECT_EQ(TakeOddsTarget(1, 5, 6, true), 5);
  EXPECT_EQ(TakeOddsTarget(1, 5, 9, false), 5); // come odds are not evened
  EXPECT_EQ(LayOddsTarget(1, 7, 6, true), 12);  // 6 x (7 / 5 rounded up)
  EXPECT_EQ(LayOddsTarget(1, 7, 6, false), 7);
  EXPECT_EQ(LayOddsTarget(2, 5, 4, true), 20); // 2 x (10 / 1)
  EXPECT_EQ(LayOddsTarget(1, 5, 9, true), 9);  // 3 x (5 / 2 rounded up)
  EXPECT_EQ(LayOddsTarget(1, 5, 7, true), 3);  // any other number lays 1 to win 2
}

TEST(WinPanelArithmetic, HugeFiguresSaturateInsteadOfWrapping) {
  EXPECT_EQ(TakeOddsTarget(INT_MAX, 5, 6, true), INT_MAX);
  EXPECT_EQ(LayOddsTarget(INT_MAX, INT_MAX, 6, true), INT_MAX);
  const PressResult press =
      PlaceXCalculation(Press::Up, {6, INT_MAX - 10, INT_MAX - 10, INT_MAX, 0, INT_MAX});
  // Only the sign is pinned here, because a sum that wrapped past INT_MAX would typically come out
  // negative.
  EXPECT_GE(press.target, 0);
}

} // namespace
