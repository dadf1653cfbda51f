// The header's counters as the app builds them: the player's figures with the rack kept from the
// bankroll and the bets, the rule summary, the table statistics, the money colours, the net's chart
// button and the town bonus.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeaderWorld.h"
#include "bets/BettingRules.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "history/RollsTab_Core.h"
#include "table/InGame_TableRules.h"
#include "table/InGame_TableStats.h"
#include "table/MoneyText.h"
#include "table/UIMFPlayer.h"
#include "table/spriteEdit.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {

using namespace header_world;

// Gives a test its own TableWorld with the built header in it. The counters are read through the
// hub, so the figures and the texts come from the same objects the app uses, and nothing carries
// over from one test to the next.
class CountersTest : public ::testing::Test {
protected:
  void SetUp() override { UseBuiltHeader(w); }
  InGame_PlayerStatistics *Stats() { return w.hub()->GameStatistic; }
  TableWorld w;
};

// The rack is derived, not set: 100.5 less 30 is 70.5, shown as "70", while the bankroll keeps its
// two decimals. Bets of 25 and 10 against 20 would give -15, so the rack stops at 0.
TEST_F(CountersTest, TheRackIsTheBankrollLessTheBetsRoundedDownAndNeverBelowNothing) {
  const struct {
    const char *what;
    float bankroll;
    std::vector<int> bets;
    const char *shownBets, *rack, *bankrollText;
  } cases[] = {
      {"bankroll 100.5, 30 on the table", 100.5f, {30}, "30", "70", "100.50"},
      {"bets above the bankroll", 20, {25, 10}, "35", "0", "20.00"},
      {"more taken off than was on", 50, {10, -25}, "0", "50", "50.00"},
      {"a negative bankroll", -5, {}, "0", "0", "0.00"},
  };
  for (const auto &c : cases) {
    // The cases share one statistics object and ModifyBets works on a running sum, so the bets
    // must be back at nothing before the next case starts.
    Stats()->Reset(false);
    Stats()->SetBankroll(c.bankroll);
    // The amounts are changes, not totals: 25 then 10 shows "35". With 10 then -25 the sum stops
    // at 0, so the rack is the full 50 and not 65.
    for (int amount : c.bets)
      Stats()->ModifyBets(amount);
    EXPECT_EQ(Stats()->_myBets->text, c.shownBets) << c.what;
    EXPECT_EQ(Stats()->_myRack->text, c.rack) << c.what;
    EXPECT_EQ(Stats()->_bankroll->text, c.bankrollText) << c.what;
    EXPECT_GE(Stats()->getRack(), 0) << c.what;
  }
  // 1500 less 2000 would leave -500; both the text and the stored value stop at 0. After
  // Reset(true) the text is a bare "0", unlike the "0.00" that the negative bankroll gives above
  // after Reset(false).
  Stats()->Reset(true);
  Stats()->SetBankroll(1500);
  Stats()->ModifyBankroll(-2000);
  EXPECT_EQ(Stats()->_bankroll->text, "0");
  EXPECT_EQ(Stats()->getBankroll(), 0);
}

// Multiples 3, 4 and 5 differ and are joined to "3-4-5x"; three equal ones shrink to "2x". In both
// rows the shown maximum is the larger of max_odds and the highest multiple: 5 over 2, then 10
// over 2.
TEST_F(CountersTest, TheRuleSummaryJoinsDifferentMultiplesAndASecondTableReadsItsOwn) {
  InGame_TableRules *rules = w.hub()->GameTableRules;
  const struct {
    int m410, m59, m68, maxOdds;
    const char *odds, *shownMax;
  } cases[] = {{3, 4, 5, 2, "3-4-5x", "5"}, {2, 2, 2, 10, "2x", "10"}};
  for (const auto &c : cases) {
    Tables table = TableWorld::TableRecord();
    table.x_odds_410 = c.m410;
    table.x_odds_59 = c.m59;
    table.xOdds68 = c.m68;
    table.max_odds = c.maxOdds;
    table.bet_min = 15;
    table.bet_max = 5000;
    rules->Set(table);
    EXPECT_EQ(rules->_odds->text, c.odds);
    EXPECT_EQ(rules->_maxOdds->text, c.shownMax);
    EXPECT_EQ(rules->_min->text, "15");
    EXPECT_EQ(rules->_max->text, "5,000");
    // Still 3 after the second Set: the list is replaced rather than grown to 6, and equal
    // multiples keep their three entries even though the summary shows one.
    EXPECT_EQ(rules->GetOddsAmount(), 3) << "each table's multiples replace the last's";
    // The multiples are held in the order 4/10, 5/9, 6/8, so index 2 is the one for 6 and 8.
    EXPECT_EQ(rules->GetOddValue(2), static_cast<float>(c.m68));
  }
  // One past the last multiple gives 0 instead of reading outside the list.
  EXPECT_EQ(rules->GetOddValue(3), 0);
}

// The first figure spreads all rolls over all sevens, the second the puck-on rolls over the sevens
// that ended a hand. With 40 rolls, 2 green and 3 red sevens and 30 puck-on rolls that is 40 / 5 =
// 8.00 and 30 / 3 = 10.00.
TEST_F(CountersTest, SrrAndSorCountSevensAndSevenOuts) {
  InGame_TableStats *stats = w.hub()->GameTableStats;
  // With no sevens counted there is nothing to divide by, and both texts fall back to "0.00".
  stats->RecalculateIt();
  EXPECT_EQ(stats->_srr->text, "0.00");
  EXPECT_EQ(stats->_sor->text, "0.00");

  // The roll total for the first figure comes from the rolls tab, so it has to be set before
  // SetCalculations works out the texts.
  w.hub()->RollsTab_Core_->AdditionalPages = 40;
  stats->SetCalculations(2, 3, 30);
  EXPECT_EQ(stats->_srr->text, "8.00");
  EXPECT_EQ(stats->_sor->text, "10.00");

  // A seven from the history counts by its own puck, a live one by the board's switch.
  stats->SetCalculations(0, 0, 0);
  Velmora::Type::TableRoll seven;
  seven.dice_one = 3;
  seven.dice_two = 4;
  seven.puck_number = 6;
  // The switch is set against the record's puck on 6, so the two ways of counting must give
  // different colours for the same dice.
  BettingRules::ins->puckToggle.isOn = false;
  // The record's own puck makes this a red seven and a puck-on roll although the switch is off;
  // the second argument becomes the shown roll count.
  stats->ProcessMissingRoll(seven, 12);
  EXPECT_EQ(stats->RedSevens, 1);
  EXPECT_EQ(stats->TotalRollsPuckOn, 1);
  EXPECT_EQ(stats->_rolls->text, "12");
  // The same record counted as a live roll follows the switch, which is off, and so adds a green
  // seven.
  stats->ProcessNewRoll(seven, -1);
  EXPECT_EQ(stats->GreenSevens, 1);
  EXPECT_EQ(stats->_rolls->text, "12") << "-1 keeps the roll count";
}

// The sign is judged on the rounded amount: 0.001 under "N2" rounds to nothing, so it shows a
// plain white "0" without plus or decimals.
TEST_F(CountersTest, MoneyTextsAreGreenWithAPlusRedWithTheirMinusAndAWhiteZero) {
  const spriteEdit &palette = *spriteEdit::ins;
  const struct {
    float amount;
    const char *format, *text;
    platform::ui::Color color;
  } cases[] = {{0, "N0", "0", palette.whiteColor},
               {0.001f, "N2", "0", palette.whiteColor},
               {12.5f, "N2", "+12.50", palette.greenColor},
               {-10, "N0", "-10", palette.redColor}};
  InGame_UserNet *net = w.hub()->GameUserNet;
  for (const auto &c : cases) {
    // SetNet formats with payoutN, so the format must be in place before the amount.
    net->payoutN = c.format;
    net->SetNet(c.amount);
    EXPECT_EQ(net->_net->text, c.text) << c.amount;
    EXPECT_EQ(net->_net->color.g, c.color.g) << c.amount;
    EXPECT_EQ(net->_net->color.r, c.color.r) << c.amount;
  }
  Stats()->Reset(false);
  Stats()->SetShooterWn(-7.25f);
  EXPECT_EQ(Stats()->_shooter->text, "-7.25");
}

// A click starts the wait anew. Clicks at 0 and 0.2 s leave the request due at 0.5 s: nothing has
// come by 0.48 s, and exactly one has by 0.52 s.
TEST_F(CountersTest, TheNetButtonAsksForTheChartOnce0_3sAfterTheLastClick) {
  std::vector<std::string> asked;
  UIMFPlayer::ChartRequested = [&](const std::string &name, float net, bool on) {
    asked.push_back(name + " " + std::to_string(static_cast<int>(net)) + (on ? " on" : ""));
  };
  w.SitPrivate(TableWorld::TableRecord(), nullptr);
  InGame_UserNet *net = w.hub()->GameUserNet;
  net->SetNet(42);
  net->_netButton->btnClicked.Raise(false);
  w.world.RunFor(0.2);
  net->_netButton->btnClicked.Raise(false);
  w.world.RunFor(0.28);
  EXPECT_TRUE(asked.empty());
  w.world.RunFor(0.04);
  EXPECT_EQ(asked, (std::vector<std::string>{"Guest 42 on"}));

  // With this flag set, a click leads to no request even after the full wait.
  DisplayHistoryData::ins->EventDialogOpen = true;
  net->_netButton->btnClicked.Raise(false);
  w.world.RunFor(0.5);
  EXPECT_EQ(asked.size(), 1u) << "nothing while the roll-detail dialog shows";
  // The callback is static and holds a reference to the local list, so it must be dropped before
  // the test returns.
  UIMFPlayer::ChartRequested = nullptr;
}

// SetIt(true, true) hides all three marks; with the first argument false, the second chooses
// between the on mark and the off mark. The offline mark stays hidden in all three calls.
TEST_F(CountersTest, TheTownBonusShowsOnOffOrNothingAndLightsTheCountedNumbers) {
  InGame_TableBonusBet *bonus = w.hub()->GameBonusBet;
  const auto shown = [&] {
    return std::vector<bool>{bonus->_bonusTownOn->activeSelf(), bonus->_bonusOff->activeSelf(),
                             bonus->_bonusOffline->activeSelf()};
  };
  bonus->SetIt(true, true);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
  bonus->SetIt(false, false);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  bonus->SetIt(false, true);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));

  bonus->SetTownIcons(std::vector<int>{4, 9});
  std::vector<int> lit;
  for (const auto &icon : bonus->townIcons)
    if (icon._circle->sprite == icon.circleOn)
      lit.push_back(icon.icon_ID);
  EXPECT_EQ(lit, (std::vector<int>{4, 9}));
  // No list at all puts out the icons lit just before, so old numbers can't linger.
  bonus->SetTownIcons(std::nullopt);
  for (const auto &icon : bonus->townIcons)
    EXPECT_EQ(icon._circle->sprite, icon.circleOff);
}

} // namespace
