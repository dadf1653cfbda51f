// The limits of each bet family from sample table records: minimum, maximum, increment, commission
// mode, the 6-and-8 multiplier and the odds caps.

#include <gtest/gtest.h>

#include <functional>

#include "BetBoardFixture.h"
#include "bets/BetsStatus_ScriptableObject.h"

namespace {

// Fixture that asks MinMax for a spot's limits and lets the tests read them from its static
// fields.
class LimitsTest : public BetBoardTest {
protected:
  // Each spot made here carries the plain base behaviour, so the bet families differ by name and
  // Board_ID, not by behaviour class.
  ObjectDetails *Named(const std::string &name, Board_ID id) {
    return Spot<BetsStatus_ScriptableObject>(name, id);
  }
  // Vig, F1 and the multiplier are static and outlive a call, so they are put back to neutral
  // values first; a figure left by an earlier case cannot then pass for this one's. The table must
  // be set before calling.
  void Limits(ObjectDetails *spot, int chip = 5, Bet_Modifier_From source = Bet_Modifier_From::User) {
    MinMax::Vig = 0;
    MinMax::F1 = 1;
    MinMax::ChipValueMulti = 1;
    MinMax::GetMinMax(spot, chip, source);
  }
};

// One row: the spot, an edit to a fresh sample table, and the expected limits. In these rows vig
// is 1 for a buy paid up front, 2 for a lay paid up front and 0 otherwise.
struct LimitCase {
  const char *what;
  const char *name;
  Board_ID id;
  std::function<void(Tables &)> table;
  int minimum, maximum, increment, vig;
};

TEST_F(LimitsTest, EachFamilyFromTheTableRecord) {
  // Lays at whole units are scaled by the odds: on the 4, a base of 20 to 500 becomes 40 to 1000,
  // and on the 6 a minimum of 25 becomes 25 x 6/5 = 30. With bet_max 15 the lay's maximum is 2 x
  // 15 = 30, and the minimum comes down to it. Combined propositions scale by their parts: the
  // horn's four give 4 to 400 in steps of 4, but 1 to 100 at exact payouts.
  const LimitCase cases[] = {
      {"place 6 whole units", "PLACE 6", Board_ID::Six, [](Tables &) {}, 5, 600, 1, 0},
      {"place 6 exact payouts", "PLACE 6", Board_ID::Six, [](Tables &t) { t.payout_whole = false; }, 5, 500,
       1, 0},
      {"place 5", "PLACE 5", Board_ID::Five, [](Tables &) {}, 5, 500, 1, 0},
      {"buy raised to 20", "BUY 4", Board_ID::Four, [](Tables &t) { t.bet_min = 10; }, 20, 500, 1, 0},
      {"buy paid up front", "BUY 4", Board_ID::Four, [](Tables &t) { t.vig_buy_before = true; }, 20, 500, 1,
       1},
      {"buy with buylay_min", "BUY 4", Board_ID::Four, [](Tables &t) { t.bet_min = 10, t.buylay_min = true; },
       10, 500, 1, 0},
      {"buy on win, exact payouts", "BUY 4", Board_ID::Four,
       [](Tables &t) { t.bet_min = 10, t.payout_whole = false; }, 10, 500, 1, 0},
      {"lay 4", "LAY 4", Board_ID::Four, [](Tables &t) { t.bet_min = 10; }, 40, 1000, 1, 0},
      {"lay 6 paid up front", "LAY 6", Board_ID::Six,
       [](Tables &t) { t.bet_min = 25, t.vig_lay_before = true; }, 30, 600, 1, 2},
      {"lay on exact payouts", "LAY 4", Board_ID::Four, [](Tables &t) { t.payout_whole = false; }, 5, 500, 1,
       0},
      {"lay minimum above maximum", "LAY 4", Board_ID::Four, [](Tables &t) { t.bet_max = 15; }, 30, 30, 1, 0},
      {"come bar", "COME", Board_ID::HopTab, [](Tables &) {}, 5, 500, 1, 0},
      {"come number", "COME 9", Board_ID::Nine, [](Tables &) {}, 5, 500, 1, 0},
      {"field", "FIELD", Board_ID::HopTab, [](Tables &) {}, 5, 500, 1, 0},
      {"hardway", "HARD 3-3", Board_ID::HardWays, [](Tables &) {}, 1, 100, 1, 0},
      {"any seven", "ANY SEVEN", Board_ID::HopTab, [](Tables &) {}, 1, 100, 1, 0},
      {"horn", "HORN BET", Board_ID::HopTab, [](Tables &) {}, 4, 400, 4, 0},
      {"horn high", "HORN HIGH 12", Board_ID::HopTab, [](Tables &) {}, 5, 500, 5, 0},
      {"world", "WORLD BET", Board_ID::HopTab, [](Tables &) {}, 5, 500, 5, 0},
      {"C&E", "C&E", Board_ID::HopTab, [](Tables &) {}, 2, 200, 2, 0},
      {"three-way craps", "3 WAY CRAPS", Board_ID::HopTab, [](Tables &) {}, 3, 300, 3, 0},
      {"horn exact payouts", "HORN BET", Board_ID::HopTab, [](Tables &t) { t.payout_whole = false; }, 1, 100,
       1, 0},
      {"town", "UPTOWN", Board_ID::HopTab, [](Tables &) {}, 1, 100, 1, 0},
      {"crapless place 2", "PLACE 2", Board_ID::Two, [](Tables &t) { t.crapless = true; }, 5, 500, 1, 0},
      {"crapless lay 12", "LAY 12", Board_ID::Twelve, [](Tables &t) { t.crapless = true; }, 120, 3000, 1, 0},
  };
  for (const auto &c : cases) {
    // A new copy for each row, so one row's edits never reach the next.
    Tables table = SampleTable();
    c.table(table);
    SetTable(table);
    Limits(Named(c.name, c.id));
    EXPECT_EQ(MinMax::Minimum, c.minimum) << c.what;
    EXPECT_EQ(MinMax::Maximum, c.maximum) << c.what;
    EXPECT_EQ(MinMax::F1, c.increment) << c.what;
    EXPECT_EQ(MinMax::Vig, c.vig) << c.what;
  }
}

TEST_F(LimitsTest, SixAndEightRuleAppliesToThePlayersChipsAboveOne) {
  // The lock stays on for the whole test. The first call meets every condition, 5 x 1.2 = 6, and
  // each later one drops a single condition: the chip's size, the player as source, or the number.
  hub->Sixand8Lock = true;
  auto *six = Named("PLACE 6", Board_ID::Six);
  Limits(six, 5);
  EXPECT_FLOAT_EQ(MinMax::ChipValueMulti, 1.2f);
  EXPECT_EQ(MinMax::Minimum, 6);
  Limits(six, 1);
  EXPECT_FLOAT_EQ(MinMax::ChipValueMulti, 1.0f) << "a chip of one";
  EXPECT_EQ(MinMax::Minimum, 5);
  Limits(six, 5, Bet_Modifier_From::Game);
  EXPECT_FLOAT_EQ(MinMax::ChipValueMulti, 1.0f) << "the game's change";
  Limits(Named("PLACE 5", Board_ID::Five), 5);
  EXPECT_FLOAT_EQ(MinMax::ChipValueMulti, 1.0f) << "not a six or eight";
}

// Whole units depend on the point: odds pay 6:5 on the 6, so the stake goes up to a multiple of 5;
// 3:2 on the 5, so to a multiple of 2; and 2:1 on the 4, where any stake is whole. With a line of
// 11 and 3x on the 5, 33 becomes 34.
TEST_F(LimitsTest, LineOddsAreRoundedUpToWholeUnitsThenCapped) {
  auto *line = Named("PASSLINE", Board_ID::Passline);
  auto *odds = Named("PASS ODDS", Board_ID::Passline);
  Link(line, odds);
  struct Case {
    int point, line, maxOdds;
    bool whole;
    int expected;
  };
  const Case cases[] = {
      {6, 12, 1000, true, 60},                          // already whole fives
      {6, 11, 1000, true, 55}, {5, 11, 1000, true, 34}, // 33 rounded up to whole twos
      {4, 11, 1000, true, 33}, {6, 11, 50, true, 50},
      {5, 7, 21, true, 21},    // the cap comes after the rounding up to 22
      {5, 7, 1000, false, 21}, // exact payouts keep 3 x 7
  };
  // One table serves all the rows, since each row sets both fields that vary, max_odds and
  // payout_whole.
  Tables table = SampleTable();
  table.x_odds_59 = 3;
  for (const auto &c : cases) {
    table.max_odds = c.maxOdds;
    table.payout_whole = c.whole;
    SetTable(table);
    SetPuck(c.point);
    // Written straight to the field, so odd line bets such as 7 and 11 reach the calculation as
    // they are.
    line->myChipValueWithoutVig = c.line;
    EXPECT_EQ(MinMax::Get_MaximumBasedOnObjHost(odds, line), c.expected)
        << "point " << c.point << " line " << c.line << " cap " << c.maxOdds;
  }
  line->myChipValueWithoutVig = 0;
}

TEST_F(LimitsTest, DontOddsAreTheLayThatWinsTheMultipleOfTheLineBet) {
  auto *dp = Named("DON'T PASS", Board_ID::DP);
  auto *odds = Named("DP ODDS", Board_ID::DP);
  Link(dp, odds);
  hub->DontPassLineBar = dp;
  dp->myChipValueWithoutVig = 10;
  SetPuck(4);
  Tables table = SampleTable(); // 3x on the four
  table.bet_min = 10;
  // High enough to keep the cap out of the first check: 3 x 10 = 30 to win takes a lay of 60 at
  // 1:2, and winning the minimum of 10 takes 20.
  table.max_odds = 1000;
  SetTable(table);
  Limits(odds);
  EXPECT_EQ(MinMax::Maximum, 2 * 30);
  EXPECT_EQ(MinMax::Minimum, 2 * 10);
  table.max_odds = 20;
  SetTable(table);
  Limits(odds);
  EXPECT_EQ(MinMax::Maximum, 2 * 20) << "capped at the lay that wins max_odds";
  // max_odds is still 20 here, so a maximum of 30 shows that the cap no longer applies. The limits
  // are now the plain 3 x 10 and the table minimum, not doubled into a lay.
  table.payout_whole = false;
  SetTable(table);
  Limits(odds);
  EXPECT_EQ(MinMax::Maximum, 30) << "exact payouts ignore max_odds";
  EXPECT_EQ(MinMax::Minimum, 10);

  // A don't-come odds spot reads its number from its box.
  table = SampleTable();
  SetTable(table);
  // The number is the name of the box, two levels above the spot, with the row in between.
  auto *box = platform::ui::CreateUIObject(world.scene(), "6", board);
  auto *row = platform::ui::CreateUIObject(world.scene(), "row", box);
  auto *dc = Named("DC 6", Board_ID::Six);
  BetSpotSetup setup =
      SpotOf("", "DC 6 ODDS", Board_ID::Six, std::make_shared<BetsStatus_ScriptableObject>());
  auto *dcOdds = Spot(setup, row);
  Link(dc, dcOdds);
  dc->myChipValueWithoutVig = 10;
  Limits(dcOdds);
  EXPECT_EQ(MinMax::Maximum, 6 * 10) << "5x of 10 is a lay of 60 on the six";
  // The puck is still on 4, and 3x on the 4 would also give a maximum of 60. The minimum tells the
  // two apart: 5 x 6/5 = 6 on the six, against 2 x 5 = 10 on the four.
  EXPECT_EQ(MinMax::Minimum, 6);
  dc->myChipValueWithoutVig = 0;
  dp->myChipValueWithoutVig = 0;
}

TEST_F(LimitsTest, WithoutATableNothingMayBePlaced) {
  auto *field = Named("FIELD", Board_ID::HopTab);
  // Dropped only after the spot is made. With no table record the maximum is 0, and a player's bet
  // of 5 is refused with a false result.
  hub->CurrentTableDetail.reset();
  EXPECT_EQ(MinMax::GetMaximumBet(field), 0);
  EXPECT_FALSE(MinMax::PlaceBet(rules, field, 5, Bet_Modifier_From::User, false, false));
}

} // namespace
