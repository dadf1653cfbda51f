/*
 * Checks how dice totals become the hit figures of the combo bet counters and of the roll
 * statistics dialog. ComboWorld seats a private table and sends each roll through Roll, which
 * keeps the table's roll count, the distribution and the counters in step. The counters show only
 * rolled minus expected, while a dialog row holds expected, rolled and difference, which Row and
 * Total join into one string to compare. Expected hits come from the number of rolls, so a roll
 * missing from one of the three stores would shift the figures.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TableWorld.h"
#include "platform/ui/Button.h"
#include "table/InGame_ComboBets.h"
#include "table/InGame_Modal_ComboBets.h"
#include "table/spriteEdit.h"
#include "ui/ModalBehaviour_Simple.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/Toggle_Controller.h"

using table_world::TableWorld;

namespace {

enum class Shade { White, Green, Red };

// Compares with the palette in spriteEdit::ins, which must be set before the call. A colour
// outside the three records a failure with the text's content but still returns White, so the test
// runs on.
Shade ShadeOf(const platform::ui::Text *text) {
  const spriteEdit *palette = spriteEdit::ins;
  if (text->color == palette->greenColor)
    return Shade::Green;
  if (text->color == palette->redColor)
    return Shade::Red;
  EXPECT_EQ(text->color, palette->whiteColor) << text->text;
  return Shade::White;
}

struct ComboWorld {
  TableWorld w;
  InGame_ComboBets *counters = nullptr;
  InGame_Modal_ComboBets *dialog = nullptr;
  InGame_RollDistribution *distribution = nullptr;

  ComboWorld() {
    w.SitPrivate(TableWorld::TableRecord(), nullptr);
    counters = w.hub()->GameComboBets;
    dialog = counters->ModalComeBets.get();
    // The dialog exposes its distribution as const; the cast lets Roll add values to the same
    // object the dialog reads.
    distribution = const_cast<InGame_RollDistribution *>(dialog->rollDistribution);
  }
  // A roll as round play counts it: the table's count, the distribution, the counters.
  void Roll(int total, bool puckOn) {
    w.hub()->RollsTab_Core_->AdditionalPages += 1;
    distribution->AddValue(total, puckOn);
    // Comes last so that an open dialog, which follows the counters, already finds the new roll in
    // the count and the distribution.
    counters->AddRollNumber(total, 1, true);
  }
  static std::string Row(const ComboBetsHolder &row) {
    return row.Txt_Expected->text + " " + row.Txt_Rolled->text + " " + row.Text_Total->text;
  }
  std::string Total(int total) const {
    // Index 0 holds total 2 and index 10 holds total 12. A total below 2 would wrap to a huge
    // index.
    const auto i = static_cast<std::size_t>(total - 2);
    return dialog->_rolls_Expected[i]->text + " " + dialog->_rolls_Rolled[i]->text + " " +
           dialog->_rolls_Total[i]->text;
  }
  void Open() {
    ModalContainerBehaviour::ins->modal_RollStatistics.Show();
    // The dialog may need several frames to open; the limit of 100 turns one that never opens into
    // a failed assertion instead of an endless loop.
    for (int i = 0; i < 100 && !counters->ModalContainer->isOpen(); ++i)
      w.world.Frame();
    w.world.RunFor(0.5);
    ASSERT_TRUE(counters->ModalContainer->isOpen());
  }
};

TEST(ComboCounters, ShowRolledMinusExpectedPerGroupAndASevenHitsNone) {
  ComboWorld t;
  InGame_ComboBets *c = t.counters;
  for (int i = 0; i < 3; ++i)
    t.Roll(2, false);
  // 3 rolls / 1.499 = 2.001, so 2 across hits are expected and none came: 0 - 2 = -2. All three
  // rolls hit the field, where 1 is expected, giving +2.
  EXPECT_EQ(c->_across->text, "-2");
  EXPECT_EQ(ShadeOf(c->_across.get()), Shade::Red);
  EXPECT_EQ(c->_field->text, "+2");
  EXPECT_EQ(ShadeOf(c->_field.get()), Shade::Green);

  // A seven must leave all four hit counts as they were, though it still raises the roll count
  // behind the expected values.
  const std::vector<int> before{c->across_rolled, c->inside_rolled, c->outside_rolled, c->field_rolled};
  t.Roll(7, false);
  EXPECT_EQ((std::vector<int>{c->across_rolled, c->inside_rolled, c->outside_rolled, c->field_rolled}),
            before);
  EXPECT_EQ(c->_inside->text, "-2") << "4 rolls expect 2.001 inside hits";

  // Which groups each total hits.
  const std::pair<int, std::vector<int>> hits[] = {{5, {1, 1, 1, 0}}, {4, {1, 0, 1, 1}},  {9, {1, 1, 1, 1}},
                                                   {6, {1, 1, 0, 0}}, {11, {0, 0, 0, 1}}, {0, {0, 0, 0, 0}}};
  for (const auto &[total, groups] : hits) {
    // Clears the hits of the previous total, so each row of the table is checked alone. The order
    // is across, inside, outside, field.
    c->ResetCalculations();
    c->AddRollNumber(total, 1, false);
    EXPECT_EQ((std::vector<int>{c->across_rolled, c->inside_rolled, c->outside_rolled, c->field_rolled}),
              groups)
        << total;
  }
}

TEST(ComboCounters, ThreeSixesAreOneAcrossHitAheadAndABatchCountsAtOnce) {
  ComboWorld t;
  for (int i = 0; i < 3; ++i)
    t.Roll(6, true);
  EXPECT_EQ(t.counters->_across->text, "+1");
  t.counters->ResetCalculations();
  t.counters->AddRollNumber(8, 3, false);
  t.counters->AddRollNumber(7, 1, false);
  // The batch adds 3 eights and 1 seven, and the texts are read only after this call, which is
  // given the number of rolls, 4.
  t.counters->UpdateCalculationAfterMultiple(4);
  EXPECT_EQ(t.counters->_across->text, "0") << "3 hits against 4 / 1.499 = 2.67, shown as 3";
  EXPECT_EQ(t.counters->_field->text, "-2");
}

TEST(PredictionDialog, CountsEachTotalAndGroupOverAllRollsOrThePuckOnRollsWithBothRoundings) {
  ComboWorld t;
  // 15 rolls: puck off 7, 7, 2, 11, 11; puck on 7, 6 x 4, 5 x 3, 8 x 2.
  for (auto [total, on] : std::vector<std::pair<int, bool>>{{7, false},
                                                            {7, false},
                                                            {2, false},
                                                            {11, false},
                                                            {11, false},
                                                            {7, true},
                                                            {6, true},
                                                            {6, true},
                                                            {6, true},
                                                            {6, true},
                                                            {5, true},
                                                            {5, true},
                                                            {5, true},
                                                            {8, true},
                                                            {8, true}})
    t.Roll(total, on);
  InGame_Modal_ComboBets *d = t.dialog;
  // Must be set before the calculation, which divides the roll count by it.
  d->_fieldProb = 6; // 15 / 6 = 2.5 in two rows with different roundings
  t.Open();
  d->CalculateNormalRolls();
  // 15 rolls x 5/36 = 2.08, shown as 2, against 4 sixes rolled.
  EXPECT_EQ(t.Total(6), "2 4 +2");
  EXPECT_EQ(t.Total(12), "0 0 0");
  EXPECT_EQ(ComboWorld::Row(d->_7), "3 3 0") << "2.5 rounds half up";
  EXPECT_EQ(ComboWorld::Row(d->_field), "2 3 +1") << "2.5 rounds to the even 2";
  // The 4 sixes, 3 fives and 2 eights make 9 hits against 15 / 1.499 = 10.007, so the difference
  // is negative and red.
  EXPECT_EQ(ComboWorld::Row(d->_across), "10 9 -1");
  EXPECT_EQ(ComboWorld::Row(d->_horn), "2 3 +1");
  EXPECT_EQ(ComboWorld::Row(d->_comeoutW), "1 4 +3") << "5 puck-off rolls";
  EXPECT_EQ(ComboWorld::Row(d->_comeoutL), "1 1 0");
  EXPECT_EQ(ShadeOf(d->_across.Text_Total.get()), Shade::Red);

  Toggle_Controller *view = d->toggleController.get();
  // Switches to the puck-on rolls only: 10 x 5/36 = 1.39 expects 1 six. Come-out rows have no
  // meaning there and show N/A in white.
  view->Toggles[1]->btn->Press();
  t.w.world.Frame();
  EXPECT_TRUE(d->OnPuck());
  EXPECT_EQ(t.Total(6), "1 4 +3") << "10 puck-on rolls";
  EXPECT_EQ(ComboWorld::Row(d->_7), "2 1 -1");
  EXPECT_EQ(ComboWorld::Row(d->_comeoutW), "N/A N/A N/A");
  EXPECT_EQ(ShadeOf(d->_comeoutW.Text_Total.get()), Shade::White);

  // While the dialog is open it follows the counters.
  t.Roll(6, true);
  // 11 puck-on rolls x 5/36 = 1.53 now rounds to 2, so a fifth six leaves the difference at +3. No
  // explicit recalculation is made here.
  EXPECT_EQ(t.Total(6), "2 5 +3");
}

TEST(PredictionDialog, NoRollsShowZerosAndACraplessTableHasNoComeOutLosers) {
  ComboWorld t;
  t.dialog->CalculateNormalRolls();
  for (const ComboBetsHolder *row :
       {&t.dialog->_across, &t.dialog->_field, &t.dialog->_7, &t.dialog->_comeoutW})
    EXPECT_EQ(ComboWorld::Row(*row), "0 0 0");
  // Set after the table was joined, so the flag has to take effect without sitting down again.
  t.w.hub()->CurrentTableDetail->crapless = true;
  t.Roll(7, false);
  t.dialog->CalculateNormalRolls();
  EXPECT_EQ(ComboWorld::Row(t.dialog->_comeoutL), "N/A N/A N/A");
  EXPECT_EQ(ComboWorld::Row(t.dialog->_comeoutW), "0 1 +1");
}

} // namespace
