// The table rules sheet: every row's text from a table record, the size of the sheet at the table
// and in the lobby, and the dialog opening 0.3 s after the open dialog is hidden.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bets/TableRulesValue.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "session/Tables.h"
#include "support/TestWorld.h"

namespace {

// Builds a bare sheet, its text rows and its rectangles by hand, with no betting board behind it,
// since the rows are filled from the table record alone.
class TableRulesSheetTest : public ::testing::Test {
protected:
  void SetUp() override {
    sheet = platform::ui::CreateUIObject(world.scene(), "sheet")->AddComponent<TableRulesValue>();
    // Loops over the addresses of the fields so that each one receives its own new text object. A
    // row left out of this list would have no text to write to.
    for (auto **row : {&sheet->BankRollTxt, &sheet->MinBetvalue, &sheet->MaxBetValue, &sheet->MaxHopValue,
                       &sheet->OddsValue, &sheet->MaxOddsValue, &sheet->PayOnbuyValue, &sheet->PayonLayValue,
                       &sheet->HopsValue, &sheet->Field2PayValue, &sheet->Field12payValue,
                       &sheet->TownBetPayValue, &sheet->TableTypeValue, &sheet->BonusBetValue,
                       &sheet->DCbarvalue, &sheet->PutValue, &sheet->BuyValue, &sheet->RollsVAlue1})
      *row = platform::ui::CreateUIObject("row", sheet->gameObject())->AddComponent<platform::ui::Text>();
    auto rect = [&](const char *name) {
      return platform::ui::RectOf(platform::ui::CreateUIObject(name, sheet->gameObject()));
    };
    sheet->Rules_BackgroundToResize = rect("background");
    sheet->Rules_SmallerBackgroundToSize = rect("small");
    // The two model rectangles get different positions, so the position the background ends up
    // with tells which of them was copied.
    sheet->Rules_SmallerBackgroundToSize->set_anchoredPosition({10, 20});
    sheet->Rules_BiggerBackgroundToSize = rect("big");
    sheet->Rules_BiggerBackgroundToSize->set_anchoredPosition({30, 40});
  }

  TestWorld world;
  TableRulesValue *sheet = nullptr;
};

// The table that both row tests start from. The amounts differ from each other, so a row that
// reads the wrong field shows a wrong text.
Tables Traditional() {
  Tables t;
  t.starting_bankroll = 25000;
  t.bet_min = 5;
  t.bet_max = 5000;
  t.max_hops = 100;
  // The three multiples are joined in the order of the numbers 4/10, 5/9 and 6/8, giving "3-4-5X";
  // when they are equal, one is enough, as in "2X".
  t.x_odds_410 = 3;
  t.x_odds_59 = 4;
  t.xOdds68 = 5;
  // Set below the multiples on purpose: the sheet shows the larger of this and the highest
  // multiple, here 5 and not 2.
  t.max_odds = 2;
  t.vig_buy_before = true;
  t.easy_way = 15;
  t.hard_way = 30;
  t.payout_matrix_TO = true;
  t.field_amount_two = 2;
  t.field_amount_twelve = 3;
  t.town_bets_allowed = true;
  t.town_bets_payout_low = true;
  t.payout_whole = true;
  t.bar_twelve = true;
  t.put_bets = true;
  t.roll_type = "manual";
  return t;
}

TEST_F(TableRulesSheetTest, RowsOfATraditionalTable) {
  sheet->SeeRulesClicked(Traditional(), true);
  // The texts are gathered in the same order as the expected list below; a row added to one must
  // be added at the same place in the other.
  const std::vector<std::string> rows = {
      sheet->BankRollTxt->text,     sheet->MinBetvalue->text,     sheet->MaxBetValue->text,
      sheet->MaxHopValue->text,     sheet->OddsValue->text,       sheet->MaxOddsValue->text,
      sheet->PayOnbuyValue->text,   sheet->PayonLayValue->text,   sheet->HopsValue->text,
      sheet->Field2PayValue->text,  sheet->Field12payValue->text, sheet->BonusBetValue->text,
      sheet->TownBetPayValue->text, sheet->TableTypeValue->text,  sheet->DCbarvalue->text,
      sheet->PutValue->text,        sheet->BuyValue->text,        sheet->RollsVAlue1->text,
  };
  EXPECT_EQ(rows, (std::vector<std::string>{"25,000", "5", "5,000", "100", "3-4-5X", "5", "Before roll",
                                            "On win", "15/30 TO 1", "Double", "Triple", "Town Bets Bonus",
                                            "30-150-30 TO 1", "Traditional Craps", "BAR 12 for DP & DC",
                                            "Allow PUT bets", "No BUY bets on 5 & 9", "Manual roll"}));
  EXPECT_EQ(sheet->Rules_BackgroundToResize->anchoredPosition().x, 10) << "the small sheet at the table";
}

TEST_F(TableRulesSheetTest, RowsThatDependOnTheKindOfTable) {
  struct Case {
    const char *what;
    std::function<void(Tables &)> change;
    // A pointer to member, so that each case can name the one row it is about; the other rows are
    // not checked in that case.
    platform::ui::Text *TableRulesValue::*row;
    const char *text;
  };
  // Each case changes as little of the traditional table as its row needs. Town payouts quoted FOR
  // 1 are one higher than those quoted TO 1, 31-151-31 against 30-150-30, while the hop figures
  // stay 15/30 and just the wording changes. An unknown roll type gives an empty text and a
  // negative bankroll shows as 0.
  const Case cases[] = {
      {"equal odds", [](Tables &t) { t.x_odds_410 = t.x_odds_59 = t.xOdds68 = 2; },
       &TableRulesValue::OddsValue, "2X"},
      {"max odds above the multiples", [](Tables &t) { t.max_odds = 1000; }, &TableRulesValue::MaxOddsValue,
       "1,000"},
      {"quoted for one", [](Tables &t) { t.payout_matrix_TO = false; }, &TableRulesValue::HopsValue,
       "15/30 FOR 1"},
      {"high town payout", [](Tables &t) { t.town_bets_payout_low = false; },
       &TableRulesValue::TownBetPayValue, "34-174-34 TO 1"},
      {"low town payout for one", [](Tables &t) { t.payout_matrix_TO = false; },
       &TableRulesValue::TownBetPayValue, "31-151-31 FOR 1"},
      {"no town bets", [](Tables &t) { t.town_bets_allowed = false; }, &TableRulesValue::TownBetPayValue,
       "-"},
      {"no town bets title", [](Tables &t) { t.town_bets_allowed = false; }, &TableRulesValue::BonusBetValue,
       "No Town Bets"},
      {"crapless", [](Tables &t) { t.crapless = true; }, &TableRulesValue::TableTypeValue, "Crapless Craps"},
      {"crapless has no bar", [](Tables &t) { t.crapless = true; }, &TableRulesValue::DCbarvalue, ""},
      {"exact payouts", [](Tables &t) { t.payout_whole = false; }, &TableRulesValue::TableTypeValue,
       "Bubble Craps"},
      {"bar 2", [](Tables &t) { t.bar_twelve = false; }, &TableRulesValue::DCbarvalue, "BAR 2 for DP & DC"},
      {"rng button", [](Tables &t) { t.roll_type = "button"; }, &TableRulesValue::RollsVAlue1, "RNG button"},
      {"timer", [](Tables &t) { t.roll_type = "timer"; }, &TableRulesValue::RollsVAlue1, "Timer roll"},
      {"unknown roll type", [](Tables &t) { t.roll_type = "dice"; }, &TableRulesValue::RollsVAlue1, ""},
      {"negative bankroll", [](Tables &t) { t.starting_bankroll = -5; }, &TableRulesValue::BankRollTxt, "0"},
  };
  for (const auto &c : cases) {
    // A fresh copy each time, so that no change carries over into the next case.
    Tables table = Traditional();
    c.change(table);
    sheet->SeeRulesClicked(table, false);
    EXPECT_EQ((sheet->*c.row)->text, c.text) << c.what;
  }
  EXPECT_EQ(sheet->Rules_BackgroundToResize->anchoredPosition().x, 30) << "the big sheet in the lobby";
}

TEST_F(TableRulesSheetTest, TheDialogOpensOnce0_3sAfterTheLastRequest) {
  sheet->SeeRulesClicked(Traditional(), true);
  world.RunFor(0.2);
  sheet->SeeRulesClicked(Traditional(), true);
  EXPECT_TRUE(sheet->IsInvoking("ShowModal"));
  world.RunFor(0.2);
  EXPECT_TRUE(sheet->IsInvoking("ShowModal")) << "the first request was cancelled";
  world.RunFor(0.1);
  EXPECT_FALSE(sheet->IsInvoking("ShowModal"));
}

} // namespace
