// The dice state: how it tidies the board after the chip effects of a roll, how it books a practice
// roll and starts a practice round's lists, and the manual roll picker's faces and confirm.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bets/betsCalculation.h"
#include "history/RollsTab_Core.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "round/PresentationWorld.h"
#include "table/UIMFMenu.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"
#include "ui/ModalScene.h"

namespace {

using presentation_world::PresentationWorld;

// Exercises the dice state by setting its inputs directly, calling one operation and reading the
// board, statistics or picker afterwards. Tidying works from each spot's result, the roll and the
// effect's match flag, and finishes on the clock, since cleared spots are emptied after a delay.
// Booking a practice roll reads shared win and loss amounts, which starting a new round sets back
// to zero. The picker tests go through the real roll screen, where toggles and keyboard calls feed
// the same two values, and confirming turns those into the roll.
enum class Then { Skipped, Cleared, Kept };

// The match flag is a plain input here and is written straight into the effect, so a row can set
// it without staking the come bar.
struct Tidy {
  const char *spot;
  int total;
  float result;
  bool comeMatched;
  Then then;
};

TEST(DiceState, AfterTheEffectsEachSpotIsSkippedClearedOrKeptByTheFirstRuleThatFits) {
  // Neighbouring rows differ in one input to pin down the order of the rules. COME 8 ODDS on an 8
  // is skipped when matched with a win of 12, cleared when unmatched, and cleared when matched
  // with a result of 0. COME on 7 is cleared after a win but kept with a result of 0.
  const Tidy cases[] = {
      {"COME", 11, 10, false, Then::Skipped},      {"DC", 3, 10, false, Then::Skipped},
      {"DC", 2, 0, false, Then::Skipped},          {"COME", 7, 10, false, Then::Cleared},
      {"COME", 7, 0, false, Then::Kept},           {"DC 6", 7, 0, false, Then::Cleared},
      {"COME 8", 8, 10, false, Then::Cleared},     {"COME 8", 8, 10, true, Then::Skipped},
      {"COME 8 ODDS", 8, 12, true, Then::Skipped}, {"COME 8 ODDS", 8, 12, false, Then::Cleared},
      {"COME 8 ODDS", 8, 0, true, Then::Cleared},  {"PASS ODDS", 6, 12, false, Then::Cleared},
      {"DP ODDS", 7, 5, false, Then::Cleared},     {"DC 8 ODDS", 8, 0, false, Then::Cleared},
      {"LAY 10", 7, 19, false, Then::Cleared},     {"LAY 10", 10, 0, false, Then::Kept},
      {"PLACE 6", 6, 14, false, Then::Kept},       {"FIELD", 8, -10, false, Then::Cleared},
  };
  for (const auto &c : cases) {
    const std::string name = std::string(c.spot) + " on " + std::to_string(c.total);
    SCOPED_TRACE(name);
    PresentationWorld w;
    w.Add("LAY 10");
    w.Add("DC 8 ODDS", 1660, 80);
    w.Add("DP ODDS", 1660, 950);
    // Halving puts any remainder on the second die, so 11 becomes 5 and 6, and 3 becomes 1 and 2.
    // Totals from 2 to 12 give valid faces.
    w.Roll(c.total / 2, c.total - c.total / 2);
    ObjectDetails *spot = w.Named(c.spot);
    w.Stake(spot, 10);
    spot->BetResult = c.result;
    // Set in every row so that the check at the end can see clearing switch it off.
    spot->IsthisWon = true;
    w.effect()->isComeMatched = c.comeMatched;
    auto *stack = platform::ui::RectOf(spot->ParentObj);
    // An offset away from rest tells the outcomes apart: a skipped spot still has (40, 30), while
    // the others are back at (0, 0).
    stack->set_anchoredPosition({40, 30});

    w.dice->DisableWinEffect();
    // The result is reset even for a skipped spot, so it can't be carried into the next roll.
    EXPECT_EQ(spot->BetResult, 0);
    if (c.then == Then::Skipped) {
      EXPECT_EQ(stack->anchoredPosition(), (platform::ui::Vector2{40, 30})) << "left untouched";
    } else {
      EXPECT_EQ(stack->anchoredPosition(), (platform::ui::Vector2{0, 0}));
    }
    // A lost bet is hidden at once; every cleared spot is emptied 0.2 s later.
    EXPECT_EQ(spot->ParentObj->activeSelf(), c.result >= 0);
    // The stake is still there at 0.18 s, even on a spot about to be cleared, and is gone by 0.22
    // s.
    w.world.RunFor(0.18);
    EXPECT_EQ(spot->myChipValue(), 10);
    w.world.RunFor(0.04);
    EXPECT_EQ(spot->myChipValue(), c.then == Then::Cleared ? 0 : 10);
    if (c.then == Then::Cleared)
      EXPECT_FALSE(spot->IsthisWon);
  }
}

TEST(DiceState, TidyingCompletesTheEffectsFirst) {
  PresentationWorld w;
  w.Roll(3, 3);
  ObjectDetails *place = w.Booked("PLACE 6", 12, 14);
  w.effect()->SetWinLoseAnimChip();
  // Half a second in, the win chip and the totals are still on their way, so tidying has something
  // to complete.
  w.world.RunFor(0.5);
  w.dice->DisableWinEffect();
  w.world.Frame();
  // No tween or effect chip of the roll is left to move afterwards.
  EXPECT_FALSE(platform::tween::IsTweening(platform::ui::RectOf(place->ParentObj)));
  EXPECT_EQ(w.EffectChip("PLACE 6_14"), nullptr);
  EXPECT_EQ(w.EffectChip("ComeChip"), nullptr);
  EXPECT_EQ(place->BetResult, 0);
}

TEST(DiceState, APracticeRollIsBookedAndANewRoundStartsFresh) {
  PresentationWorld w;
  auto *rolls = w.hub->gameObject()->AddComponent<RollsTab_Core>();
  w.hub->RollsTab_Core_ = rolls;
  w.hub->gameObject()->AddComponent<UIMFMenu>();
  rolls->AdditionalPages = 4;
  w.stats->SetBankroll(500);
  w.Roll(5, 6);
  // These amounts are static and shared by the whole program, so the test sets both instead of
  // relying on what an earlier one left.
  betsUtilities::betsCalculation::WinningAmount = 30;
  betsUtilities::betsCalculation::LosingAmount = 10;
  w.dice->GetDiceResult();
  // The bankroll moves by the net: 500 + 30 - 10 = 520. The same net of 20 is what the roll's
  // history entry records.
  EXPECT_EQ(w.stats->bankroll, 520);
  EXPECT_EQ(rolls->AdditionalPages, 5);
  ASSERT_EQ(rolls->Rolls.size(), 1u);
  EXPECT_EQ(rolls->Rolls.front().bankroll_change, 20);
  EXPECT_EQ(rolls->Rolls.front().dice_one, 5);
  EXPECT_EQ(rolls->Rolls.front().dice_two, 6);
  EXPECT_EQ(rolls->Rolls.front().color, "G");

  // The lists, the table id and the button colour are filled first, so that the checks after
  // GetBetsAgain see a reset and not values that were empty from the start.
  w.dice->CurrentBet.push_back({"FIELD", 5, 0});
  w.dice->MyBets.table_id = "T1";
  auto *opener = w.hub->OpenHopBetsHalf->GetComponent<platform::ui::Image>();
  opener->color = platform::ui::Color::white();
  w.dice->GetBetsAgain();
  EXPECT_TRUE(w.dice->CurrentBet.empty());
  EXPECT_EQ(w.dice->MyBets.table_id, "");
  EXPECT_EQ(opener->color, w.dice->tmp);
  EXPECT_EQ(betsUtilities::betsCalculation::WinningAmount, 0);
  EXPECT_EQ(betsUtilities::betsCalculation::LosingAmount, 0);
}

// The world is declared before the dialogs, so it is built first and destroyed last, which matters
// because the dialogs are made on its canvas.
class PickerTest : public ::testing::Test {
protected:
  // The manual roll screen open, as the roll task opens it (which resets the picker).
  PickerTest() {
    dialogs = BuildModalScene(w.canvasObject);
    w.dice->UsePicker(dialogs.rollPicker);
    w.world.Frame();
    dialogs.holder->showRollScreen(nullptr, nullptr, 1);
    // EXPECT is used because ASSERT contains a return statement and can't be used in a
    // constructor. The window gets up to 2 s to appear, then 0.5 s more before a test touches it.
    EXPECT_TRUE(w.world.RunUntil([&] { return dialogs.queue->modalWindow() != nullptr; }, 2));
    w.world.RunFor(0.5);
  }
  // Faces count from 1 and the arrays from 0, so face 4 is element 3. The face must be from 1 to
  // 6; any row other than 1 means the second die.
  platform::ui::Toggle *Face(int row, int face) {
    return (row == 1 ? dialogs.rollPicker.faces1
                     : dialogs.rollPicker.faces2)[static_cast<std::size_t>(face - 1)];
  }
  // The pictures the row shows, "w" for a white face and "R" for a red one.
  std::string Row(int row) {
    // A picture that is neither the white nor the red one for its own position gives "?", so a
    // face showing the wrong number fails the comparison too.
    std::string shown;
    for (int face = 1; face <= 6; ++face) {
      const std::string &sprite = Face(row, face)->GetComponent<platform::ui::Image>()->sprite;
      shown += sprite == "dice_red_" + std::to_string(face)     ? "R"
               : sprite == "dice_white_" + std::to_string(face) ? "w"
                                                                : "?";
    }
    return shown;
  }
  bool ConfirmUsable() const { return dialogs.rollPicker.confirm->interactable; }

  PresentationWorld w;
  ModalScene dialogs;
};

TEST_F(PickerTest, PickingAFaceInEachRowMakesTheConfirmUsableAndTheRollThoseFaces) {
  EXPECT_EQ(Row(1), "wwwwww");
  EXPECT_FALSE(ConfirmUsable());
  Face(1, 4)->set_isOn(true);
  EXPECT_EQ(Row(1), "wwwRww");
  EXPECT_EQ(w.dice->value1, 4);
  EXPECT_FALSE(ConfirmUsable());
  Face(2, 2)->set_isOn(true);
  EXPECT_EQ(Row(2), "wRwwww");
  EXPECT_TRUE(ConfirmUsable());
  // Another face of the row takes over.
  Face(1, 5)->set_isOn(true);
  EXPECT_EQ(Row(1), "wwwwRw");
  EXPECT_EQ(w.dice->value1, 5);
  dialogs.rollPicker.confirm->Press();
  // Confirming carries the final picks over: 5, which replaced the earlier 4, plus 2 makes 7.
  EXPECT_EQ(w.dice->RolledDiceNumber(), 7);
  EXPECT_EQ(w.dice->number, 5);
  EXPECT_EQ(w.dice->number1, 2);
}

TEST_F(PickerTest, AFirstDieEnteredByKeyUnpicksTheSecondAndFacesOutsideOneToSixAreIgnored) {
  // The second die is entered first on purpose, so that entering the first one has a pick to undo.
  w.dice->OnDice2ToggleChangeforKeyboard(3);
  EXPECT_EQ(Row(2), "wwRwww");
  w.dice->OnDice1ToggleChangeforKeyboard(6);
  EXPECT_EQ(Row(1), "wwwwwR");
  EXPECT_EQ(Row(2), "wwwwww");
  EXPECT_EQ(w.dice->value2, 0);
  EXPECT_FALSE(Face(2, 3)->isOn());
  EXPECT_FALSE(ConfirmUsable());
  w.dice->OnDice2ToggleChangeforKeyboard(1);
  EXPECT_TRUE(ConfirmUsable());
  // The values lie just outside both ends of the range, plus a negative one. The earlier 6 and 1
  // must survive them, and the confirm must stay usable.
  for (int bad : {0, 7, -1}) {
    w.dice->OnDice1ToggleChangeforKeyboard(bad);
    w.dice->OnDice2ToggleChangeforKeyboard(bad);
  }
  EXPECT_EQ(w.dice->value1, 6);
  EXPECT_EQ(w.dice->value2, 1);
  EXPECT_TRUE(ConfirmUsable());
}

TEST_F(PickerTest, OpeningTheScreenAgainStartsThePickAnew) {
  Face(1, 2)->set_isOn(true);
  Face(2, 2)->set_isOn(true);
  // The reset is called directly, without closing the screen, so what changes below comes from it
  // alone.
  w.hub->ManualRollReset();
  EXPECT_EQ(Row(1), "wwwwww");
  EXPECT_EQ(Row(2), "wwwwww");
  EXPECT_EQ(w.dice->value1, 0);
  EXPECT_EQ(w.dice->value2, 0);
  EXPECT_FALSE(ConfirmUsable());
  // The same faces can be picked again.
  Face(1, 2)->set_isOn(true);
  Face(2, 2)->set_isOn(true);
  EXPECT_TRUE(ConfirmUsable());
}

} // namespace
