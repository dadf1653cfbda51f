// The house-edge figures of each kind of bet under the table's own payouts, on one basis: the net is
// 36 x the expected result per roll while the bet is in action. Each expected figure is worked out
// here from the bet's known odds (its edge per decision and the rolls a decision takes, or its
// outcomes over the 36 rolls), not from the code's own formula.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "BetBoardFixture.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BetsStatus_Scriptable_Basic_Puck.h"
#include "bets/BetsStatus_Scriptable_Contracted.h"
#include "bets/BetsStatus_Scriptable_Dark.h"
#include "bets/BetsStatus_Scriptable_Odds.h"
#include "bets/HouseEdgeFigures.h"

namespace {

using Make = std::function<std::shared_ptr<BetsStatus_ScriptableObject>()>;
template <class T> Make Behaviour() {
  return [] { return std::make_shared<T>(); };
}

// Rolls a line bet takes to its decision from a come-out: 557/165 on a traditional layout, and on a
// crapless one 1 + the sum over the ten points of w / (w + 6).
constexpr double kTraditionalRolls = 557.0 / 165.0;
constexpr double kCraplessRolls = 1 + 2 * (1.0 / 7 + 2.0 / 8 + 3.0 / 9 + 4.0 / 10 + 5.0 / 11);

// The net over 36 rolls of `chips` on a bet losing `edge` of its stake per decision, decided once
// every `rolls` rolls on average.
double PerDecision(double chips, double edge, double rolls) { return -36 * chips * edge / rolls; }

class HouseEdgeFiguresTest : public BetBoardTest {
protected:
  struct Case {
    const char *what;
    std::function<void(Tables &)> options;
    const char *objectName;
    const char *betName;
    Board_ID id;
    Make behaviour;
    int stake;
    float commission;
    int puck;
    float chips;
    double net;
  };

  void Check(const Case &c) {
    Tables table = SampleTable();
    table.bar_twelve = true;
    if (c.options)
      c.options(table);
    SetTable(table);
    BettingRules::SetPayOutOptions(table);
    SetPuck(c.puck);
    BetSpotSetup setup = SpotOf(c.objectName, c.betName, c.id, c.behaviour()); // the bet's own factors
    auto *spot = Spot(setup);
    spot->myChipValueWithoutVig = c.stake;
    spot->VigValue = c.commission;
    auto &holder = spot->Status_Controller;
    const HouseFactor figures = holder.BetsChangeUI->Get_HouseFactor(holder);
    EXPECT_FLOAT_EQ(figures.first, c.chips) << c.what;
    EXPECT_NEAR(figures.second, c.net, 1e-4) << c.what; // the rules work in single precision
  }

  void TearDown() override {
    BettingRules::TablePayOutOption = BettingRules::BuyPayOutOption = BettingRules::LayPayOutOption = 0;
    BetBoardTest::TearDown();
  }
};

auto Crapless = [](Tables &t) { t.crapless = true; };
auto Bar2 = [](Tables &t) { t.bar_twelve = false; };
auto Exact = [](Tables &t) { t.payout_whole = false; };
auto LayOnWin = [](Tables &t) { t.vig_lay_before = false; };
auto LayUpFront = [](Tables &t) { t.vig_lay_before = true; };
auto BuyUpFront = [](Tables &t) { t.vig_buy_before = true; };
auto ExactLayOnWin = [](Tables &t) { t.payout_whole = false, t.vig_lay_before = false; };
auto CraplessPlace = [](Tables &t) { t.crapless = t.crapless_payout = true; };

TEST_F(HouseEdgeFiguresTest, LineBetsBeforeTheirPointCountTheRollsToTheDecision) {
  // Pass line 7/495 (1.414%) per decision, don't pass with a bar 3/220 (1.364%), crapless pass line
  // 0.05382 (5.382%, about 1.29% per roll).
  const Case cases[] = {
      {"pass line come-out", nullptr, "", "PASSLINE", Board_ID::Passline,
       Behaviour<BetsStatus_Scriptable_Contracted_Passline>(), 10, 0, 0, 10,
       PerDecision(10, 7.0 / 495, kTraditionalRolls)},
      {"come bar", nullptr, "", "COME", Board_ID::Passline, Behaviour<BetsStatus_Basic_Come>(), 10, 0, 0, 10,
       PerDecision(10, 7.0 / 495, kTraditionalRolls)},
      {"don't pass bar 12", nullptr, "", "DON'T PASS", Board_ID::DP,
       Behaviour<BetsStatus_Scriptable_Dark_DontPassline>(), 10, 0, 0, 10,
       PerDecision(10, 3.0 / 220, kTraditionalRolls)},
      // Formerly 3 x 10 - 8 x 10 = -50 (13.89%): one roll's count that ignored the bar's travel to a
      // number. Now -36 x 10 x (3/220) / (557/165) = -178200/122540 = -1.4542, 0.40% per roll.
      {"don't-come bar bar 12", nullptr, "", "DC", Board_ID::DP, Behaviour<BetsStatus_Basic_DC>(), 10, 0, 0,
       10, -178200.0 / 122540},
      {"don't-come bar bar 2", Bar2, "", "DC", Board_ID::DP, Behaviour<BetsStatus_Basic_DC>(), 10, 0, 0, 10,
       PerDecision(10, 3.0 / 220, kTraditionalRolls)},
      {"crapless pass line", Crapless, "", "PASSLINE", Board_ID::Passline,
       Behaviour<BetsStatus_Scriptable_Contracted_Passline>(), 10, 0, 0, 10,
       PerDecision(10, 0.0538239538, kCraplessRolls)},
      {"crapless come bar", Crapless, "", "COME", Board_ID::Passline, Behaviour<BetsStatus_Basic_Come>(), 10,
       0, 0, 10, PerDecision(10, 0.0538239538, kCraplessRolls)},
  };
  for (const auto &c : cases)
    Check(c);
  EXPECT_NEAR(PerDecision(1, 0.0538239538, kCraplessRolls) / 36, -0.01293, 1e-5) << "1.29% per roll";
}

TEST_F(HouseEdgeFiguresTest, BetsOnANumberOverTheirThirtySixRolls) {
  // Each wins on its ways and loses on the seven's six (the lay the other way round), so its net is
  // decisions-per-36-rolls x its edge per decision.
  const Case cases[] = {
      // 7:6 on 6, 1.515% (1/66) per decision, 11 decisions in 36 rolls.
      {"place 6", nullptr, "", "PLACE 6", Board_ID::Six, Behaviour<BetsStatus_Scriptable_Basic_Place>(), 6, 0,
       6, 6, -6 * 11 / 66.0},
      // 7:5 on 5, 4% per decision, 10 decisions.
      {"place 5", nullptr, "", "PLACE 5", Board_ID::Five, Behaviour<BetsStatus_Scriptable_Basic_Place>(), 5,
       0, 6, 5, -5 * 10 * 0.04},
      // 20 on the 4 with 1 paid up front, wins 39: 1/21 (4.76%) of the 21 per decision, 9 decisions.
      {"buy 4 up front", BuyUpFront, "", "BUY 4", Board_ID::Four,
       Behaviour<BetsStatus_Scriptable_Basic_Puck_Buy>(), 20, 1, 6, 21, -21 * 9 / 21.0},
      // Lay 40 against the 4 with 1 up front wins 19: 1/41 (2.44%) of the 41 per decision. The old
      // figure added the commission back to the win (+6).
      {"lay 4 up front", LayUpFront, "", "LAY 4", Board_ID::Four,
       Behaviour<BetsStatus_Scriptable_Basic_Puck_Lay>(), 40, 1, 6, 41, -41 * 9 / 41.0},
      // Commission taken from the win: 40 wins 20 less 1, 1.67% (1/60) of the 40 per decision.
      {"lay 4 on win", LayOnWin, "", "LAY 4", Board_ID::Four,
       Behaviour<BetsStatus_Scriptable_Basic_Puck_Lay>(), 40, 0, 6, 40, -40 * 9 * (1.0 / 60)},
      // The other numbers, at stakes the true odds pay without rounding: place 9:5 on 4 and 10, 7:5
      // on 9, 7:6 on 8, 9 on the 4 paying 16.20 to the cent at an exact table, and 11:2 and 11:4 on
      // the crapless 2 and 11.
      {"place 4", nullptr, "", "PLACE 4", Board_ID::Four, Behaviour<BetsStatus_Scriptable_Basic_Place>(), 5,
       0, 6, 5, 3 * 9 - 6 * 5},
      {"place 10", nullptr, "", "PLACE 10", Board_ID::Ten, Behaviour<BetsStatus_Scriptable_Basic_Place>(), 10,
       0, 6, 10, 3 * 18 - 6 * 10},
      {"place 9", nullptr, "", "PLACE 9", Board_ID::Nine, Behaviour<BetsStatus_Scriptable_Basic_Place>(), 5,
       0, 6, 5, 4 * 7 - 6 * 5},
      {"place 8", nullptr, "", "PLACE 8", Board_ID::Eight, Behaviour<BetsStatus_Scriptable_Basic_Place>(), 6,
       0, 6, 6, 5 * 7 - 6 * 6},
      {"place 9 on 4, exact", Exact, "", "PLACE 4", Board_ID::Four,
       Behaviour<BetsStatus_Scriptable_Basic_Place>(), 9, 0, 6, 9, 3 * 16.2 - 6 * 9},
      {"crapless place 2", CraplessPlace, "", "PLACE 2", Board_ID::Two,
       Behaviour<BetsStatus_Scriptable_Basic_Place>(), 4, 0, 6, 4, 1 * 22 - 6 * 4},
      {"crapless place 11", CraplessPlace, "", "PLACE 11", Board_ID::Eleven,
       Behaviour<BetsStatus_Scriptable_Basic_Place>(), 4, 0, 6, 4, 2 * 11 - 6 * 4},
      // Buy 20: true odds less 1 of commission, the 1 paid with the bet or taken from the win.
      {"buy 10 on win", nullptr, "", "BUY 10", Board_ID::Ten,
       Behaviour<BetsStatus_Scriptable_Basic_Puck_Buy>(), 20, 0, 6, 20, 3 * 39 - 6 * 20},
      {"buy 5 on win, exact", Exact, "", "BUY 5", Board_ID::Five,
       Behaviour<BetsStatus_Scriptable_Basic_Puck_Buy>(), 20, 0, 6, 20, 4 * 29 - 6 * 20},
      {"buy 8 up front", BuyUpFront, "", "BUY 8", Board_ID::Eight,
       Behaviour<BetsStatus_Scriptable_Basic_Puck_Buy>(), 20, 1, 6, 21, 5 * 23 - 6 * 21},
      {"crapless buy 12 on win", Crapless, "", "BUY 12", Board_ID::Twelve,
       Behaviour<BetsStatus_Scriptable_Basic_Puck_Buy>(), 20, 0, 6, 20, 1 * 119 - 6 * 20},
      // Lays winning 20 less 1, and 12 against the 6 winning 9.50 at an exact table.
      {"lay 9 up front", LayUpFront, "", "LAY 9", Board_ID::Nine,
       Behaviour<BetsStatus_Scriptable_Basic_Puck_Lay>(), 30, 1, 6, 31, 6 * 19 - 4 * 31},
      {"lay 6 on win, exact", ExactLayOnWin, "", "LAY 6", Board_ID::Six,
       Behaviour<BetsStatus_Scriptable_Basic_Puck_Lay>(), 12, 0, 6, 12, 6 * 9.5 - 5 * 12},
      {"crapless lay 2 on win", [](Tables &t) { t.crapless = true, t.vig_lay_before = false; }, "", "LAY 2",
       Board_ID::Two, Behaviour<BetsStatus_Scriptable_Basic_Puck_Lay>(), 120, 0, 6, 120, 6 * 19 - 1 * 120},
      // Hard 4 pays 7: 11.11% (1/9) per decision, 9 decisions; hard 6 pays 9: 9.09% (1/11), 11.
      {"hard 4", nullptr, "2-2", "HARD 2-2", Board_ID::HardWays,
       Behaviour<BetsStatus_Scriptable_Basic_Hardways_Puck>(), 10, 0, 6, 10, -10 * 9 / 9.0},
      {"hard 6", nullptr, "3-3", "HARD 3-3", Board_ID::HardWays,
       Behaviour<BetsStatus_Scriptable_Basic_Hardways_Puck>(), 10, 0, 6, 10, -10 * 11 / 11.0},
      // Pass line on a point of 4 wins 1 in 3 decisions (1/3 lost per decision), 9 decisions; on 6,
      // 5 in 11 (1/11), 11 decisions. Come on the 5: 4 in 10 (1/5), 10 decisions.
      {"pass line on 4", nullptr, "", "PASSLINE", Board_ID::Passline,
       Behaviour<BetsStatus_Scriptable_Contracted_Passline>(), 10, 0, 4, 10, -10 * 9 / 3.0},
      {"pass line on 6", nullptr, "", "PASSLINE", Board_ID::Passline,
       Behaviour<BetsStatus_Scriptable_Contracted_Passline>(), 10, 0, 6, 10, -10 * 11 / 11.0},
      {"come on 5", nullptr, "", "COME 5", Board_ID::Five, Behaviour<BetsStatus_Scriptable_Contracted_Come>(),
       10, 0, 6, 10, -10 * 10 / 5.0},
      // Don't pass on a 4 and don't come on the 10 win 2 in 3 decisions.
      {"don't pass on 4", nullptr, "", "DON'T PASS", Board_ID::DP,
       Behaviour<BetsStatus_Scriptable_Dark_DontPassline>(), 10, 0, 4, 10, 10 * 9 / 3.0},
      {"don't come on 10", nullptr, "", "DC 10", Board_ID::Ten, Behaviour<BetsStatus_Scriptable_Dark_DC>(),
       10, 0, 6, 10, 10 * 9 / 3.0},
  };
  for (const auto &c : cases)
    Check(c);
}

TEST_F(HouseEdgeFiguresTest, OddsPayTrueOddsAndLoseOnlyWhatTheirRoundingKeeps) {
  const Case cases[] = {
      {"pass odds 10 on 4", nullptr, "", "PASS ODDS", Board_ID::Passline,
       Behaviour<BetsStatus_Scriptable_PasslineOdds>(), 10, 0, 4, 10, 0},
      {"crapless pass odds 6 on 2", Crapless, "", "PASS ODDS", Board_ID::Passline,
       Behaviour<BetsStatus_Scriptable_PasslineOdds>(), 6, 0, 2, 6, 0},
      // At a whole-unit table 7 on the 6 is paid 6 for the 5 and 2 for the rest: 5 x 8 - 6 x 7.
      {"pass odds 7 on 6, whole units", nullptr, "", "PASS ODDS", Board_ID::Passline,
       Behaviour<BetsStatus_Scriptable_PasslineOdds>(), 7, 0, 6, 7, 5 * 8 - 6 * 7},
      {"pass odds 7 on 6, exact", Exact, "", "PASS ODDS", Board_ID::Passline,
       Behaviour<BetsStatus_Scriptable_PasslineOdds>(), 7, 0, 6, 7, 5 * 8.4 - 6 * 7},
      {"pass odds 7 on 6 on a plain odds spot", nullptr, "", "PASS ODDS", Board_ID::Passline,
       Behaviour<BetsStatus_Scriptable_Odds>(), 7, 0, 6, 7, 5 * 8 - 6 * 7},
      {"come odds 10 on 5", nullptr, "", "COME 5 ODDS", Board_ID::Five,
       Behaviour<BetsStatus_Scriptable_Odds>(), 10, 0, 6, 10, 0},
      {"come odds on a puck toggle", nullptr, "", "COME 9 ODDS", Board_ID::Nine,
       Behaviour<BetsStatus_Scriptable_Odds_PuckToggle>(), 10, 0, 0, 10, 0},
      {"don't-come odds 20 on 4", nullptr, "", "DC 4 ODDS", Board_ID::Four,
       Behaviour<BetsStatus_Scriptable_Odds>(), 20, 0, 6, 20, 0},
      // Laying 7 against the 6 at 5:6 whole units wins 5 for the first 6 and nothing for the rest.
      {"don't-come odds 7 on 6, whole units", nullptr, "", "DC 6 ODDS", Board_ID::Six,
       Behaviour<BetsStatus_Scriptable_Odds>(), 7, 0, 6, 7, 6 * 5 - 5 * 7},
      {"don't-pass odds 30 on 9", nullptr, "", "DP ODDS", Board_ID::DP,
       Behaviour<BetsStatus_Scriptable_Odds>(), 30, 0, 9, 30, 0},
      {"don't-pass odds, no point", nullptr, "", "DP ODDS", Board_ID::DP,
       Behaviour<BetsStatus_Scriptable_Odds>(), 30, 0, 0, 30, 0},
  };
  for (const auto &c : cases)
    Check(c);
}

TEST_F(HouseEdgeFiguresTest, PropositionsFollowTheTablesPayouts) {
  auto Hops = [](int easy, int hard, bool to) {
    return [=](Tables &t) {
      t.easy_way = easy;
      t.hard_way = hard;
      t.payout_matrix_TO = to;
    };
  };
  auto FieldPays = [](int two, int twelve) {
    return [=](Tables &t) {
      t.field_amount_two = two;
      t.field_amount_twelve = twelve;
    };
  };
  auto Basic = Behaviour<BetsStatus_Basic_Horn>();
  const Case cases[] = {
      // The field: 2.778% with 2 double and 12 triple, 5.556% with both double, even with both triple.
      {"field 2/3", nullptr, "", "FIELD", Board_ID::HopTab, Behaviour<BetsStatus_Basic_Field>(), 10, 0, 0, 10,
       -10 * 36 / 36.0},
      {"field 2/2", FieldPays(2, 2), "", "FIELD", Board_ID::HopTab, Behaviour<BetsStatus_Basic_Field>(), 10,
       0, 0, 10, -10 * 36 * 2 / 36.0},
      {"field 3/3", FieldPays(3, 3), "", "FIELD", Board_ID::HopTab, Behaviour<BetsStatus_Basic_Field>(), 10,
       0, 0, 10, 0},
      // Any seven 16.67%, any craps 11.11%, C&E 11.11%, three-way craps at 30/15 to 1 12.96% (7/54).
      {"any seven", nullptr, "", "ANY SEVEN", Board_ID::HopTab, Basic, 10, 0, 0, 10, -10 * 36 / 6.0},
      {"any seven on a plain spot", nullptr, "", "ANY SEVEN", Board_ID::HopTab,
       Behaviour<BetsStatus_Scriptable_Basic>(), 10, 0, 0, 10, -10 * 36 / 6.0},
      {"any craps", nullptr, "", "ANY CRAPS", Board_ID::HopTab, Basic, 10, 0, 0, 10, -10 * 36 / 9.0},
      {"C&E", nullptr, "", "C&E", Board_ID::HopTab, Behaviour<BetsStatus_Basic_TwoM>(), 10, 0, 0, 10,
       -10 * 36 / 9.0},
      {"three-way craps", nullptr, "", "3 WAY CRAPS", Board_ID::HopTab, Basic, 3, 0, 0, 3,
       -3 * 36 * 7 / 54.0},
      // Horn at 30/15 to 1 12.5%; at 30/15 for one (29 and 14 to 1) each part loses 1/6; horn high 12
      // 12.78% (23/180); the world bet 13.33% (2/15).
      {"horn to 1", nullptr, "", "HORN BET", Board_ID::HopTab, Basic, 4, 0, 0, 4, -4 * 36 * 0.125},
      {"horn for 1", Hops(15, 30, false), "", "HORN BET", Board_ID::HopTab, Basic, 4, 0, 0, 4, -4 * 36 / 6.0},
      {"horn high 12", nullptr, "", "HORN HIGH 12", Board_ID::HopTab,
       Behaviour<BetsStatus_Basic_SpecialHorn>(), 5, 0, 0, 5, -5 * 36 * 23 / 180.0},
      // Horn high 3 to 1: 26 + 2 x 27 + 2 x 11 + 26 - 30 x 5; horn high 2 for 1: each part loses 1/6.
      {"horn high 3", nullptr, "", "HORN HIGH 3", Board_ID::HopTab, Behaviour<BetsStatus_Basic_SpecialHorn>(),
       5, 0, 0, 5, -22},
      {"horn high 2 for 1", Hops(15, 30, false), "", "HORN HIGH 2", Board_ID::HopTab,
       Behaviour<BetsStatus_Basic_SpecialHorn>(), 5, 0, 0, 5, -5 * 36 / 6.0},
      {"world", nullptr, "", "WORLD BET", Board_ID::HopTab, Behaviour<BetsStatus_Basic_TwoM>(), 5, 0, 0, 5,
       -5 * 36 * 2 / 15.0},
      // Hops: an easy hop at 15 to 1 11.11%, a hard hop at 30 to 1 13.89%, at 16 and 31 to 1 5.56% and
      // 11.11%.
      {"easy hop", nullptr, "", "HOP 1-2", Board_ID::HopTab, Behaviour<BetsStatus_Basic_Hop>(), 10, 0, 0, 10,
       -10 * 36 / 9.0},
      {"hard hop", nullptr, "", "HOP 3-3", Board_ID::HopTab, Behaviour<BetsStatus_Basic_Hop>(), 10, 0, 0, 10,
       -10 * 36 * 5 / 36.0},
      {"hops 16/31 to 1", Hops(16, 31, true), "", "HOP 2-5", Board_ID::HopTab,
       Behaviour<BetsStatus_Basic_Hop>(), 10, 0, 0, 10, -10 * 36 / 18.0},
      {"hard hop 31 for 1", Hops(16, 31, false), "", "HOP 6-6", Board_ID::HopTab,
       Behaviour<BetsStatus_Basic_Hop>(), 10, 0, 0, 10, -10 * 36 * 5 / 36.0},
  };
  for (const auto &c : cases)
    Check(c);
}

} // namespace
