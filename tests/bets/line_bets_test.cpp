// The line-bet rules as an oracle: for each table kind, bet, stake, point and roll, what is booked, which
// status is asked for, where the bar's chips travel and which dealer-help offers start.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "PayoutBoardFixture.h"
#include "bets/ComeOdds_Calculations.h"
#include "bets/LineBetRules.h"
#include "bets/PasslineOdds_Calculations.h"

namespace {

// Names the bet under test, and both SpotOf and RunRule switch over it. A new value needs a branch
// in each: without one, SpotOf gives nullptr, which Check then dereferences, and RunRule runs no
// rule.
enum class On {
  Pass,
  PassOdds,
  DontPass,
  DontPassOdds,
  ComeBar,
  DontComeBar,
  Come,
  ComeOdds,
  DontCome,
  DontComeOdds
};

// One row of the oracle: first the inputs, then what must come out. Rows fill it by position, so
// trailing defaults can be left off, but a row that changes a late field must spell out the ones
// before it: odds on the 9 write "", -1, "" for status, travel and offers just to reach box. Keep
// the field order, or the rows change their meaning.
struct LineCase {
  const char *what;
  On bet;
  int stake;
  int point; // 0: puck off
  int die1, die2;
  float booked; // kUnbooked: nothing booked
  // The one status the rule may ask for on the spot; empty means that it asks for none.
  const char *status = "";
  int travelBox = -1; // position among the boxes the bar's chips are sent to
  const char *offers = "";
  int box = 6; // the box of the bets on a number
  // Turns the spot off before the rule runs, so that a roll which would decide the bet has to book
  // 0 instead.
  bool off = false;
};

// Not the same as 0. A rule that looks at a staked bet without deciding it books 0, while N says
// that the spot still holds the marker and no result was written. It is compared with ==, so the
// marker cannot be a NaN.
constexpr float N = PayoutBoardTest::kUnbooked;

// Drives one rule at a time. A test builds the board, and Check then sets the table and walks the
// rows: clean board, puck, dice, stake, rule, comparison. The rules take no arguments and return
// nothing, so their input is shared state on the hub, the dice and the spots, and their outcome is
// read back from the spot, the static totals and the travel and offer records.
class LineBetRulesTest : public PayoutBoardTest {
protected:
  // Line and bar spots come straight from the hub. Bets on a number are looked up in the box named
  // by c.box, which the other bets ignore.
  ObjectDetails *SpotOf(const LineCase &c) {
    switch (c.bet) {
    case On::Pass:
      return hub->PassLineBar;
    case On::PassOdds:
      return hub->PassLineOdds;
    case On::DontPass:
      return hub->DontPassLineBar;
    case On::DontPassOdds:
      return hub->DontPasslineOdds;
    case On::ComeBar:
      return hub->ComeBar;
    case On::DontComeBar:
      return hub->DontComeBar;
    case On::Come:
      return BoxSpot(c.box, BoardData::Come);
    case On::ComeOdds:
      return BoxSpot(c.box, BoardData::ComeOdds);
    case On::DontCome:
      return BoxSpot(c.box, BoardData::DontCome);
    case On::DontComeOdds:
      return BoxSpot(c.box, BoardData::DontComeOdds);
    }
    return nullptr;
  }
  // Only the bet picks the rule; the box of a bet on a number is not passed on. The rule has to
  // find the staked spot on the board, so the stake must be in place before this call.
  static void RunRule(On bet) {
    switch (bet) {
    case On::Pass:
      return Passline_Calculations::Passline_calculation();
    case On::PassOdds:
      return PasslineOdds_Calculations::PasslineOdds_Calculation();
    case On::DontPass:
      return DontPass_Calculations::DontPass_Calculation();
    case On::DontPassOdds:
      return DontPassOdds_Calculations::DontPassOdds_Calculation();
    case On::ComeBar:
      return Come_calculations::Come_calculation();
    case On::DontComeBar:
      return DontCome_Calculations::DontCome_Calculation();
    case On::Come:
      return ComeX_Calculations::ComeX_Calculation();
    case On::ComeOdds:
      return ComeOdds_Calculations::ComeOdds_Calculation();
    case On::DontCome:
      return DontComeX_Calculations::DontComeX_Calculation();
    case On::DontComeOdds:
      return DontComeOdds_Calculations::DontComeOdds_Calculation();
    }
  }

  // Runs all rows at one kind of table. The board must already be built, because SpotOf reads its
  // spots from the hub and the boxes.
  void Check(TableKind kind, const std::vector<LineCase> &cases) {
    UseTable(kind);
    for (const auto &c : cases) {
      SCOPED_TRACE(c.what);
      // Has to come before the puck, dice and stake. The totals, the roll's list and the offers
      // below are compared with this one row, so nothing from the row before may remain.
      ClearBoard();
      SetPuck(c.point);
      Roll(c.die1, c.die2);
      ObjectDetails *spot = SpotOf(c);
      spot->myChipValue() = c.stake;
      if (c.off)
        spot->Status_Controller.Set_BetStatus(Bet_Status::OFF);
      RunRule(c.bet);

      // An unbooked bet must be missing from both places: its result keeps the marker and the
      // roll's list does not hold it. A booked 0 takes the other branch and must be in the list.
      if (c.booked == N) {
        EXPECT_EQ(spot->BetResult, N) << "booked";
        EXPECT_FALSE(Booked(spot)) << "in the roll's list";
      } else {
        EXPECT_NEAR(spot->BetResult, c.booked, 1e-4);
        // Both sides are scaled and rounded, since a float holds 6.66 only nearly; the two must
        // agree on 666 cents.
        EXPECT_EQ(std::lround(spot->BetResult * 100), std::lround(c.booked * 100)) << "to the cent";
        EXPECT_TRUE(Booked(spot)) << "in the roll's list";
        // Totals are kept as two amounts that are not negative. A booked -10 must give 0 won and
        // 10 lost, a booked 12 gives 12 won and 0 lost, and a push leaves both at 0.
        EXPECT_NEAR(betsUtilities::betsCalculation::WinningAmount, std::max(c.booked, 0.0f), 1e-4);
        EXPECT_NEAR(betsUtilities::betsCalculation::LosingAmount, std::max(-c.booked, 0.0f), 1e-4);
      }
      // The statuses asked for are recorded in a list. The last one counts here, and the size
      // check below keeps a rule from asking twice for one roll.
      const auto &asked = Asked(spot);
      EXPECT_EQ(asked.empty() ? "" : asked.back(), std::string(c.status)) << "status";
      EXPECT_LE(asked.size(), 1u);
      // Checked for each row, so a bet that does not travel must leave the answer at -1. The flag
      // chooses between the don't come chips and the come chips, which are tracked apart.
      const int travelled = TravelBox(c.bet == On::DontComeBar);
      EXPECT_EQ(travelled, c.travelBox) << "travel";
      if (c.travelBox >= 0) {
        // The bar's full stake has to arrive. The row with INT_MAX on the come bar shows that
        // there is no cap on the way.
        EXPECT_EQ(c.bet == On::DontComeBar ? travel->currentDCValue : travel->currentComeValue, c.stake);
      }
      EXPECT_EQ(panels->Kinds(), c.offers) << "offers";
    }
  }
};

// The base rules, with every option of the table kind left at its default. Here 2 is the number
// barred for the don't side. The two bars differ: a barred don't pass books 0 and asks for "off",
// while a barred don't come books nothing and stays where it is.
TEST_F(LineBetRulesTest, TraditionalWholeUnitTable) {
  // The boxes here are 4, 5, 6, 8, 9 and 10, so travel position 2 is the 6 and position 5 is the
  // 10.
  BuildBoard(false);
  // Odds pay whole units: 7 on the 6 at 6 for 5 would be 8.4 and books 8, and 10 laid on the 5 at
  // 2 for 3 would be 6.66 and books 6. The malformed rolls are picked to add up to a deciding
  // number: 0 and 7 make 7, 6 and 0 make 6, and INT_MIN with INT_MIN + 7 would wrap round to 7. A
  // rule that looked only at the sum would decide these bets.
  Check({}, {
                {"pass: point made", On::Pass, 10, 6, 3, 3, 10, "off"},
                {"pass: seven out", On::Pass, 10, 6, 3, 4, -10, "off"},
                {"pass: other number with a point", On::Pass, 10, 6, 4, 4, 0, "on"},
                {"pass: come-out 2", On::Pass, 10, 0, 1, 1, -10, "off"},
                {"pass: come-out 3", On::Pass, 10, 0, 1, 2, -10, "off"},
                {"pass: come-out 12", On::Pass, 10, 0, 6, 6, -10, "off"},
                {"pass: come-out 7", On::Pass, 10, 0, 3, 4, 10, "off"},
                {"pass: come-out 11", On::Pass, 10, 0, 5, 6, 10, "off"},
                {"pass: come-out point", On::Pass, 10, 0, 2, 2, 0, "on"},
                {"pass: no stake", On::Pass, 0, 0, 3, 4, N},
                // A malformed server roll: a die that is no face decides nothing.
                {"pass: come-out with a die of 0", On::Pass, 10, 0, 0, 7, 0, "on"},
                {"pass: dice at the int extremes", On::Pass, 10, 6, INT_MIN, INT_MIN + 7, 0, "on"},

                {"pass odds: 10 on the 6", On::PassOdds, 10, 6, 2, 4, 12},
                {"pass odds: 5 on the 5", On::PassOdds, 5, 5, 1, 4, 7},
                {"pass odds: 3 on the 9", On::PassOdds, 3, 9, 4, 5, 4},
                {"pass odds: 1 on the 8", On::PassOdds, 1, 8, 4, 4, 1},
                {"pass odds: 7 on the 6", On::PassOdds, 7, 6, 3, 3, 8},
                {"pass odds: seven out", On::PassOdds, 10, 6, 3, 4, -10},
                {"pass odds: other number", On::PassOdds, 10, 6, 4, 4, 0},

                {"don't pass: come-out 7", On::DontPass, 10, 0, 3, 4, -10, "off"},
                {"don't pass: come-out 11", On::DontPass, 10, 0, 5, 6, -10, "off"},
                {"don't pass: come-out 3", On::DontPass, 10, 0, 1, 2, 10, "off"},
                {"don't pass: come-out 12 wins without bar 12", On::DontPass, 10, 0, 6, 6, 10, "off"},
                {"don't pass: come-out 2 is barred", On::DontPass, 10, 0, 1, 1, 0, "off"},
                {"don't pass: come-out point", On::DontPass, 10, 0, 4, 5, 0, "on"},
                {"don't pass: seven with a point", On::DontPass, 10, 6, 3, 4, 10, "off"},
                {"don't pass: point made", On::DontPass, 10, 6, 3, 3, -10, "off"},
                {"don't pass: other number", On::DontPass, 10, 6, 4, 4, 0, "on"},

                {"dp odds: 5 on the 4", On::DontPassOdds, 5, 4, 3, 4, 2},
                {"dp odds: 6 on the 8", On::DontPassOdds, 6, 8, 3, 4, 5},
                {"dp odds: 10 on the 5", On::DontPassOdds, 10, 5, 3, 4, 6},
                {"dp odds: point made", On::DontPassOdds, 5, 4, 2, 2, -5},
                {"dp odds: other number", On::DontPassOdds, 5, 4, 3, 3, 0},
                {"dp odds: puck off", On::DontPassOdds, 5, 0, 3, 4, N},

                {"come bar: 2", On::ComeBar, 10, 4, 1, 1, -10},
                {"come bar: 12", On::ComeBar, 10, 4, 6, 6, -10},
                {"come bar: 7", On::ComeBar, 10, 4, 3, 4, 10},
                {"come bar: 11", On::ComeBar, 10, 4, 5, 6, 10},
                {"come bar: travels to the 6", On::ComeBar, 10, 4, 2, 4, 0, "", 2, "come odds"},
                {"come bar: travels with the puck off, no odds offer", On::ComeBar, 10, 0, 5, 5, 0, "", 5},
                {"come bar: the largest server stake travels whole", On::ComeBar, INT_MAX, 4, 2, 4, 0, "", 2,
                 "come odds"},

                {"come 6: seven", On::Come, 10, 4, 3, 4, -10},
                {"come 6: its number", On::Come, 10, 4, 3, 3, 10},
                {"come 6: other number", On::Come, 10, 4, 4, 4, 0},
                {"come 6: a 6 made with a die of 0", On::Come, 10, 4, 6, 0, 0},

                {"come 6 odds: its number", On::ComeOdds, 5, 4, 3, 3, 6},
                {"come 9 odds: 3 on the 9", On::ComeOdds, 3, 4, 4, 5, 4, "", -1, "", 9},
                {"come 6 odds: seven", On::ComeOdds, 5, 4, 3, 4, -5},
                {"come 6 odds: other number", On::ComeOdds, 5, 4, 4, 4, 0},
                {"come 6 odds off: seven", On::ComeOdds, 5, 4, 3, 4, 0, "", -1, "", 6, true},
                {"come 6 odds off: its number", On::ComeOdds, 5, 4, 3, 3, 0, "", -1, "", 6, true},

                {"dc bar: 3", On::DontComeBar, 10, 4, 1, 2, 10},
                {"dc bar: 12 wins without bar 12", On::DontComeBar, 10, 4, 6, 6, 10},
                {"dc bar: 2 is barred and stays", On::DontComeBar, 10, 4, 1, 1, N},
                {"dc bar: 7", On::DontComeBar, 10, 4, 3, 4, -10},
                {"dc bar: 11", On::DontComeBar, 10, 4, 5, 6, -10},
                {"dc bar: travels to the 6", On::DontComeBar, 10, 4, 2, 4, 0, "", 2, "dc odds"},

                {"dc 6: seven", On::DontCome, 10, 4, 3, 4, 10},
                {"dc 6: its number", On::DontCome, 10, 4, 3, 3, -10},
                {"dc 6: other number", On::DontCome, 10, 4, 4, 4, 0},

                {"dc 6 odds: seven", On::DontComeOdds, 6, 4, 3, 4, 5},
                {"dc 5 odds: 10 on the 5", On::DontComeOdds, 10, 4, 3, 4, 6, "", -1, "", 5},
                {"dc 6 odds: its number", On::DontComeOdds, 6, 4, 3, 3, -6},
                {"dc 6 odds: other number", On::DontComeOdds, 6, 4, 4, 4, 0},
                {"dc 6 odds off: seven", On::DontComeOdds, 6, 4, 3, 4, 0, "", -1, "", 6, true},
            });
}

// The same odds with cents kept. What lies beyond the cent is cut, not rounded: 10 on the 5 at 2
// for 3 is 6.666... and pays 6.66, and 7 on the 6 at 5 for 6 is 5.833... and pays 5.83.
TEST_F(LineBetRulesTest, ExactPayoutTablePaysTheTrueCent) {
  BuildBoard(false);
  Check({.exact = true}, {
                             {"pass odds: 10 on the 6", On::PassOdds, 10, 6, 2, 4, 12},
                             {"pass odds: 5 on the 5", On::PassOdds, 5, 5, 1, 4, 7.5f},
                             {"pass odds: 3 on the 9", On::PassOdds, 3, 9, 4, 5, 4.5f},
                             {"pass odds: 1 on the 8", On::PassOdds, 1, 8, 4, 4, 1.2f},
                             {"pass odds: 7 on the 6", On::PassOdds, 7, 6, 3, 3, 8.4f},
                             {"dp odds: 5 on the 4", On::DontPassOdds, 5, 4, 3, 4, 2.5f},
                             {"dp odds: 6 on the 8", On::DontPassOdds, 6, 8, 3, 4, 5},
                             {"dp odds: 10 on the 5", On::DontPassOdds, 10, 5, 3, 4, 6.66f},
                             {"come 6 odds: 7 on the 6", On::ComeOdds, 7, 4, 3, 3, 8.4f},
                             {"come 8 odds: 13 on the 8", On::ComeOdds, 13, 4, 4, 4, 15.6f, "", -1, "", 8},
                             {"dc 5 odds: 10 on the 5", On::DontComeOdds, 10, 4, 3, 4, 6.66f, "", -1, "", 5},
                             {"dc 6 odds: 7 on the 6", On::DontComeOdds, 7, 4, 3, 4, 5.83f},
                         });
}

// The option swaps the roles of 2 and 12 for the don't side, so both numbers are tested on both
// bars. The barred number ends as in the traditional table: 0 with "off" for don't pass, nothing
// booked for don't come.
TEST_F(LineBetRulesTest, BarTwelveTable) {
  BuildBoard(false);
  Check({.barTwelve = true}, {
                                 {"don't pass: come-out 12 is barred", On::DontPass, 10, 0, 6, 6, 0, "off"},
                                 {"don't pass: come-out 2 wins", On::DontPass, 10, 0, 1, 1, 10, "off"},
                                 {"dc bar: 12 is barred and stays", On::DontComeBar, 10, 4, 6, 6, N},
                                 {"dc bar: 2 wins", On::DontComeBar, 10, 4, 1, 1, 10},
                             });
}

// Only 7 decides the pass line on a come-out here; 2 and 11 become points. The come-out 7 asks for
// no status, unlike the traditional table, where it asks for "off".
TEST_F(LineBetRulesTest, CraplessTable) {
  // This board also has boxes for 2, 3, 11 and 12, which moves the travel positions: the 2 is at 0
  // and the 11 at 8.
  BuildBoard(true);
  // The extra numbers have steeper odds: 5 on the 2 at 6 for 1 wins 30, 5 on the 11 at 3 for 1
  // wins 15, and 2 on the 3 wins 6.
  Check({.crapless = true},
        {
            {"pass: come-out 7", On::Pass, 10, 0, 3, 4, 10, ""},
            {"pass: come-out 11 is a point", On::Pass, 10, 0, 5, 6, 0, "on"},
            {"pass: come-out 2 is a point", On::Pass, 10, 0, 1, 1, 0, "on"},
            {"pass: point 11 made", On::Pass, 10, 11, 5, 6, 10, "off"},
            {"pass: seven out", On::Pass, 10, 11, 3, 4, -10, "off"},
            {"pass odds: 5 on the 2", On::PassOdds, 5, 2, 1, 1, 30},
            {"pass odds: 5 on the 11", On::PassOdds, 5, 11, 5, 6, 15},
            {"come bar: 7", On::ComeBar, 10, 4, 3, 4, 10},
            {"come bar: 2 travels to the first box", On::ComeBar, 10, 4, 1, 1, 0, "", 0, "come odds"},
            {"come bar: 11 travels to the 11", On::ComeBar, 10, 4, 5, 6, 0, "", 8, "come odds"},
            {"come 12: its number", On::Come, 10, 4, 6, 6, 10, "", -1, "", 12},
            {"come 3 odds: 2 on the 3", On::ComeOdds, 2, 4, 1, 2, 6, "", -1, "", 3},
        });
}

// Check compares only the kinds of the offers. This test looks inside one: the spot it comes from,
// the amount, and the odds spot it points to, which must lie in the box of the number rolled and
// not in that of the point.
TEST_F(LineBetRulesTest, ComeBarOffersOddsOnTheBoxItTravelsTo) {
  BuildBoard(false);
  UseTable({});
  ClearBoard();
  SetPuck(4);
  Roll(2, 4);
  hub->ComeBar->myChipValue() = 10;
  Come_calculations::Come_calculation();
  // An assertion that stops the test, because the next lines index the first offer.
  ASSERT_EQ(panels->offers.size(), 1u);
  EXPECT_EQ(panels->offers[0].spot, hub->ComeBar);
  EXPECT_EQ(panels->offers[0].amount, 10);
  EXPECT_EQ(panels->offers[0].odds, BoxSpot(6, BoardData::ComeOdds));
  EXPECT_EQ(panels->ComeValueint, 10);

  // Clears the come bar's stake and offer but sets no new puck or dice: the second half relies on
  // the point of 4 and the 2-4 from above.
  ClearBoard();
  hub->DontComeBar->myChipValue() = 15;
  DontCome_Calculations::DontCome_Calculation();
  ASSERT_EQ(panels->offers.size(), 1u);
  EXPECT_EQ(panels->offers[0].spot, hub->DontComeBar);
  EXPECT_EQ(panels->offers[0].amount, 15);
  EXPECT_EQ(panels->offers[0].odds, BoxSpot(6, BoardData::DontComeOdds));
}

// Odds that are off push when their number is made, and their chips come down later by a timed
// routine. The test pins the delay from both sides, so a change to the wait or to its clock shows
// up here.
TEST_F(LineBetRulesTest, OffComeOddsComeDownAboutThreeSecondsOfRealTimeLater) {
  BuildBoard(false);
  UseTable({});
  ClearBoard();
  SetPuck(4);
  Roll(3, 3);
  ObjectDetails *odds = BoxSpot(6, BoardData::ComeOdds);
  odds->myChipValue() = 5;
  odds->Status_Controller.Set_BetStatus(Bet_Status::OFF);
  ComeOdds_Calculations::ComeOdds_Calculation();
  // The result is booked at once; only the removal of the chips waits.
  EXPECT_EQ(odds->BetResult, 0);

  // Runs real time, not game time. Together with the 0.2 s below it brackets the removal between
  // 3.1 and 3.3 s.
  world.RunForRealtime(3.1);
  EXPECT_EQ(odds->GetTotalChipValue(), 5) << "still up after 3.1 s";
  world.RunForRealtime(0.2);
  EXPECT_EQ(odds->GetTotalChipValue(), 0) << "taken down by 3.3 s";

  // A spot that leaves the scene during the wait is simply not cleared.
  ClearBoard();
  // A seven this time, with the odds on another box, so the wait starts from the losing side as
  // well.
  Roll(3, 4);
  ObjectDetails *gone = BoxSpot(8, BoardData::ComeOdds);
  gone->myChipValue() = 5;
  gone->Status_Controller.Set_BetStatus(Bet_Status::OFF);
  ComeOdds_Calculations::ComeOdds_Calculation();
  // The pointer is taken out of both lists before the object is destroyed, so that no later walk
  // over them meets a dead spot.
  std::erase(dice->objs, gone);
  std::erase(spots, gone);
  world.scene().DestroyImmediate(gone->gameObject());
  world.RunForRealtime(3.5);
  // The routine must still come to its end after its spot has gone, not hang on in the component.
  EXPECT_EQ(comeOdds->RunningRoutineCount(), 0u);
}

// Calls the odds arithmetic directly, without a board. Get_WinValue takes the stake first and then
// the number, the other way round from the place, buy and lay versions.
TEST_F(LineBetRulesTest, OddsPayoutsNeedLoadedFactors) {
  // The factors are static and shared. Loading 6 sets 5 and 6, for 6 paid on 5, and the 7 after it
  // has no odds and must leave them as they are.
  betsUtilities::betsCalculation::setFactorsValue(6);
  betsUtilities::betsCalculation::setFactorsValue(7);
  EXPECT_EQ(betsUtilities::betsCalculation::f5, 5);
  EXPECT_EQ(betsUtilities::betsCalculation::f6, 6);

  // 10 on the 6 is two units of 5 at 6 each, so 12; 10 on the 4 pays double. These wins are whole,
  // so they hold under either payout option.
  EXPECT_EQ(PasslineOdds_Calculations::Get_WinValue(10, 6), 12);
  EXPECT_EQ(PasslineOdds_Calculations::Get_WinValue(10, 4), 20);
  // No stake and a negative stake both win 0, so a bad amount cannot turn into a loss here.
  EXPECT_EQ(PasslineOdds_Calculations::Get_WinValue(0, 6), 0);
  EXPECT_EQ(PasslineOdds_Calculations::Get_WinValue(-5, 6), 0);
  // Switches to exact payouts: 7 at 6 for 5 is 8.40, compared as 840 cents to avoid float noise.
  BettingRules::TablePayOutOption = 1;
  EXPECT_EQ(std::lround(PasslineOdds_Calculations::Get_WinValue(7, 8) * 100), 840);
}

} // namespace
