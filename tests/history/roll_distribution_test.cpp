/*
 * Checks the bar chart of rolled totals: counts go in through AddValue or AddMultipleValues, which
 * rescale all the bars by the largest count and refresh the expected bars beside them. The
 * expected bars depend on the roll count held by the rolls tab, so the tests set that before
 * adding values. The dialog reads the same counts and can switch to those rolled with the puck on,
 * which are stored separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShootersWorld.h"
#include "history/RollsTab_Core.h"
#include "ui/ModalBehaviour_Simple.h"
#include "ui/Toggle_Controller.h"

namespace {

using shooters_world::ShootersWorld;

struct Distribution : ShootersWorld {
  InGame_RollDistribution &d() { return *distribution; }
  // Totals run from 2 to 12 and the bars from 0 to 10, so the bar of total 7 is at index 5.
  // Anything outside 2 to 12 would index out of range here.
  InGame_RollDistribution_UISlider &Count(int total) { return *d().Sliders[total - 2]; }
  InGame_RollDistribution_UISlider &Expected(int total) { return *d().PredictionSliders[total - 2]; }
  InGame_Modal_RollDistribution &Dialog() { return *d().RollDistributionModalGraph; }
  // The rolls tab's AdditionalPages serves as the table's roll count, and the expected bars are
  // worked out from it.
  void SetRolls(int rolls) { w.hub()->RollsTab_Core_->AdditionalPages = rolls; }
};

TEST(RollDistribution, CountsRaiseTheLargestBarAndScaleTheOthers) {
  Distribution s;
  ASSERT_EQ(s.d().Sliders.size(), 11u);
  // Two dice cannot total 1 or 13, so both are dropped and the largest count stays at zero.
  s.d().AddValue(1, true);
  s.d().AddValue(13, true);
  EXPECT_EQ(s.d().maxSlider, 0);

  s.d().AddValue(6, false);
  EXPECT_EQ(s.d().maxSlider, 1);
  EXPECT_FLOAT_EQ(s.Count(6).value, 1);
  s.d().AddValue(8, true);
  EXPECT_EQ(s.d().maxSlider, 1);
  EXPECT_FLOAT_EQ(s.Count(8).value, 1);
  s.d().AddValue(6, true);
  EXPECT_EQ(s.d().maxSlider, 2);
  // The chart remembers which bar is the largest, not only its height. The 8 drew level with the 6
  // earlier, and the second 6 settles it.
  EXPECT_EQ(s.d()._maxSlider.get(), &s.Count(6));
  EXPECT_FLOAT_EQ(s.Count(6).value, 1);
  EXPECT_FLOAT_EQ(s.Count(8).value, 0.5f);
  EXPECT_EQ(s.Count(6)._amount->text, "2");
  EXPECT_EQ(s.Count(8)._amount->text, "1");
  EXPECT_EQ(s.Count(7)._amount->text, "");
  EXPECT_EQ(s.d().PuckOnStorage[6], 1);
  EXPECT_EQ(s.d().PuckOnStorage[8], 1);

  s.d().AddValue(7, false);
  EXPECT_EQ(s.d().PuckOnStorage[7], 0);
  s.d().AddMultipleValues(9, 5, true);
  EXPECT_EQ(s.d().maxSlider, 5);
  // The nines now set the scale, so two sixes shrink to 2 / 5 = 0.4 without a new six being added.
  EXPECT_FLOAT_EQ(s.Count(6).value, 0.4f);
  EXPECT_EQ(s.d().PuckOnStorage[9], 5);
}

TEST(RollDistribution, ExpectedBarsComeFromTheRollCountOverTheDivisor) {
  struct Case {
    int rolls;
    float divisor, expected;
    bool marker;
  };
  // Halves round to the even number: 5 / 2 = 2.5 gives 2 and 7 / 2 = 3.5 gives 4. One roll over 36
  // rounds to zero and hides the marker, while a divisor of zero gives zero with the marker still
  // shown.
  const Case cases[] = {
      {36, 6, 6, true}, {5, 2, 2, true}, {7, 2, 4, true}, {1, 36, 0, false}, {36, 0, 0, true},
  };
  for (const Case &c : cases) {
    Distribution s;
    s.SetRolls(c.rolls);
    s.d().SliderProbabilityPrediction[5] = c.divisor;
    // Twelve sevens fix the scale at 12, so an expected 6 fills half the bar. Adding them also
    // refreshes the expected bars, so the divisor has to be in place first.
    s.d().AddMultipleValues(7, 12, false);
    EXPECT_FLOAT_EQ(s.Expected(7).amt, c.expected) << c.rolls << " / " << c.divisor;
    EXPECT_EQ(s.Expected(7).MarkerShown(), c.marker) << c.rolls << " / " << c.divisor;
    EXPECT_FLOAT_EQ(s.Expected(7).value, std::min(1.0f, c.expected / 12)) << c.rolls << " / " << c.divisor;
  }
}

TEST(RollDistribution, TheDialogShowsAllRollsOrThePuckOnRolls) {
  Distribution s;
  s.SetRolls(36);
  s.d().SliderProbabilityPrediction[2] = 0; // the 4's divisor
  s.d().AddMultipleValues(6, 4, true);
  s.d().AddMultipleValues(8, 2, false);
  s.d().AddMultipleValues(7, 8, false);

  s.d().OpenRollDistribution();
  // The dialog opens after a delay: it is still closed at a quarter of a second and open by one
  // and a quarter.
  s.w.world.RunFor(0.25);
  EXPECT_FALSE(s.d().DialogOpen());
  s.w.world.RunFor(1);
  ASSERT_TRUE(s.d().DialogOpen());
  InGame_Modal_RollDistribution &dialog = s.Dialog();
  EXPECT_TRUE(dialog.AllRolls());
  EXPECT_FLOAT_EQ(dialog.Sliders[6 - 2]->amt, 4);
  EXPECT_FLOAT_EQ(dialog.Sliders[6 - 2]->value, 0.5f);
  EXPECT_FLOAT_EQ(dialog.PredictionSliders[6 - 2]->amt, 5); // 36 / 7.2
  EXPECT_FLOAT_EQ(dialog.PredictionSliders[7 - 2]->value, 6.0f / 8);
  EXPECT_FLOAT_EQ(dialog.PredictionSliders[4 - 2]->amt, 0);
  EXPECT_FALSE(dialog.PredictionSliders[4 - 2]->MarkerShown());

  // A roll while the dialog is open reaches its bars.
  s.d().AddValue(8, true);
  EXPECT_FLOAT_EQ(dialog.Sliders[8 - 2]->amt, 3);

  // Option 1 is the puck-on view. The toggle is set first and the change then announced, which
  // makes the dialog redraw from the stored puck-on counts of four sixes and one eight.
  dialog.toggleController->Set_To(1);
  dialog.toggleController->ToggleChanged(1);
  EXPECT_FALSE(dialog.AllRolls());
  EXPECT_FLOAT_EQ(dialog.Sliders[6 - 2]->amt, 4);
  EXPECT_FLOAT_EQ(dialog.Sliders[8 - 2]->amt, 1);
  EXPECT_FLOAT_EQ(dialog.Sliders[7 - 2]->amt, 0);
  // Scaled by the largest count of all rolls (8 sevens), so the puck-on bars stay short.
  EXPECT_FLOAT_EQ(dialog.Sliders[6 - 2]->value, 0.5f);
  EXPECT_FLOAT_EQ(dialog.PredictionSliders[7 - 2]->amt, 1); // 5 puck-on rolls / 6
  EXPECT_FLOAT_EQ(dialog.PredictionSliders[4 - 2]->amt, 0);
  EXPECT_TRUE(dialog.PredictionSliders[7 - 2]->MarkerShown());
}

TEST(RollDistribution, NoRollsGiveEmptyBarsInBothViews) {
  Distribution s;
  s.SetRolls(36);
  s.d().Start();
  // The table has 36 rolls but no total was ever counted, so the largest count is zero and the
  // bars must come out empty rather than scaled by it.
  s.d().UpdateSlidersLookPrediciton(0);
  for (int option : {0, 1}) {
    s.Dialog().toggleController->Set_To(option);
    s.Dialog().UpdateAllSliders();
    for (std::size_t i = 0; i < 11; ++i) {
      EXPECT_FLOAT_EQ(s.Dialog().Sliders[i]->value, 0) << option << " " << i;
      EXPECT_FLOAT_EQ(s.Dialog().PredictionSliders[i]->value, 0) << option << " " << i;
      EXPECT_FALSE(s.Dialog().PredictionSliders[i]->MarkerShown()) << option << " " << i;
    }
  }
  EXPECT_FLOAT_EQ(s.Expected(7).value, 0);
}

} // namespace
