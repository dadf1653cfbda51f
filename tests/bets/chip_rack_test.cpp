// The chip rack: picking a chip with the pointer, the bankroll hiding the chips it cannot cover, the
// default chip, the slide of the selected chip, and the chip picture of an amount.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "DragBoardFixture.h"
#include "bets/BDSSelectChip.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/ChipType.h"
#include "bets/InGame_Footer_ChipsPanel.h"
#include "bets/InGame_Footer_ChipsSelector.h"
#include "support/UiBox.h"
#include "table/spriteEdit.h"
#include "ui/SlideEffect.h"

namespace {

using platform::ui::Vector2;

// Builds a rack of six real chip buttons on the drag board's canvas, so a test can click them
// through the pointer and then read the selection from the panel, the static chip value and the
// sounds played.
class ChipRackTest : public DragBoardTest {
protected:
  void SetUp() override {
    DragBoardTest::SetUp();
    // The chip value is static and outlives a test, so it is cleared here; a later 1 or 25 must
    // then come from a selection made in that test.
    BettingRules::ChipsValue = 0;
    auto *footer = platform::ui::CreateUIObject("Rack", canvas->gameObject());
    panel = footer->AddComponent<InGame_Footer_ChipsPanel>();
    float x = 100;
    for (ChipType type :
         {ChipType::c1, ChipType::c5, ChipType::c25, ChipType::c100, ChipType::c500, ChipType::c1000}) {
      // Slots are 80 wide and 100 apart, so neighbours never overlap and a click reaches one chip.
      // Each chip sits at 0,0 inside its own slot, which lets the slide be checked as the same
      // offset for every chip.
      auto *holder = UiBox(footer, x, 20, 80, 80, "Slot");
      auto *object = UiBox(holder, 0, 0, 80, 80, "Chip" + std::to_string(static_cast<int>(type)));
      object->AddComponent<platform::ui::Image>();
      auto *chip = object->AddComponent<InGame_Footer_ChipsSelector>();
      // Panel and chip are linked by hand in both directions: the chip gets its manager here and
      // joins the panel's list below, in rising value.
      chip->Manager = panel;
      chip->OwnChip = type;
      chip->ChipAnimation = object->AddComponent<SlideEffect>();
      chip->GlowingOutline = platform::ui::CreateUIObject("Outline", object);
      chip->GlowingOutline->SetActive(false);
      panel->Chips.push_back(chip);
      x += 100;
    }
    world.Frame();
  }
  // Returns null for a type not in the rack; callers use the result unchecked, so ask only for the
  // six types built in SetUp.
  InGame_Footer_ChipsSelector *Chip(ChipType type) const {
    for (auto *chip : panel->Chips)
      if (chip->GetChipType() == type)
        return chip;
    return nullptr;
  }
  // The middle of a chip button, where a click reaches it.
  static Vector2 Middle(const InGame_Footer_ChipsSelector *chip) {
    return platform::ui::RectOf(chip->gameObject())->WorldRect().center();
  }
  int ChipSounds() const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), "ChipsSelection"));
  }
  // Keeps the panel's order, so comparing the result with a list checks order as well as content.
  // A chip counts only if it is both activated and its object is shown.
  std::vector<ChipType> Offered() const {
    std::vector<ChipType> out;
    for (auto *chip : panel->Chips)
      if (chip->IsActivated() && chip->gameObject()->activeSelf())
        out.push_back(chip->GetChipType());
    return out;
  }

  InGame_Footer_ChipsPanel *panel = nullptr;
};

TEST_F(ChipRackTest, PickedChipIsWhatATapPlaces) {
  auto *field = DragSpot<BetsStatus_Basic_Field>("FIELD", Board_ID::HopTab, 600, 600);
  panel->CheckDefaultChips();
  EXPECT_EQ(panel->lastChip, Chip(ChipType::c1));
  EXPECT_EQ(BettingRules::ChipsValue, 1);
  EXPECT_EQ(ChipSounds(), 0) << "the default chip is chosen silently";

  Tap(Middle(Chip(ChipType::c25)));
  EXPECT_EQ(panel->lastChip, Chip(ChipType::c25));
  EXPECT_EQ(BettingRules::ChipsValue, 25);
  EXPECT_EQ(ChipSounds(), 1);
  EXPECT_TRUE(Chip(ChipType::c25)->OnIt && Chip(ChipType::c25)->GlowingOutline->activeSelf());
  EXPECT_FALSE(Chip(ChipType::c1)->OnIt || Chip(ChipType::c1)->GlowingOutline->activeSelf());

  // Raised and lowered by the slide, which lands exactly on its targets.
  world.RunFor(1);
  auto lift = [&](ChipType type) {
    return platform::ui::RectOf(Chip(type)->gameObject())->anchoredPosition();
  };
  // Exact equality holds because the slide snaps onto its target instead of creeping towards it.
  // The 1 chip was raised as the default, so its zero shows that it came down again.
  EXPECT_EQ(lift(ChipType::c25), Vector2(0, 15));
  EXPECT_EQ(lift(ChipType::c1), Vector2(0, 0));

  // A second click on the selected chip plays nothing and changes nothing, punch included.
  const auto scale = platform::ui::RectOf(Chip(ChipType::c25)->gameObject())->localScale();
  Tap(Middle(Chip(ChipType::c25)));
  world.RunFor(0.05); // mid-way through a punch, had there been one
  EXPECT_EQ(ChipSounds(), 1);
  EXPECT_EQ(panel->lastChip, Chip(ChipType::c25));
  EXPECT_EQ(platform::ui::RectOf(Chip(ChipType::c25)->gameObject())->localScale(), scale);

  Tap(Vector2(600, 600));
  EXPECT_EQ(field->myChipValueWithoutVig, 25);
  ExpectMoneyConsistent();
}

TEST_F(ChipRackTest, SlideMovesALittleEachFrameAndSnapsWithinTwoUnits) {
  auto *chip = Chip(ChipType::c5);
  auto *rect = platform::ui::RectOf(chip->gameObject());
  chip->ActivateThis();
  float last = 0;
  while (chip->ChipAnimation->IsRunning()) {
    world.Frame();
    const float y = rect->anchoredPosition().y;
    // The strict rise also ends the loop: a slide that stalled while still running would fail here
    // instead of spinning forever.
    ASSERT_GT(y, last);
    // With a target of 15, a height of 12.9 is allowed since 2.1 remains, while 13 or 13.5 fails
    // because the slide should already have landed.
    ASSERT_TRUE(y == 15 || 15 - y > 2) << "snaps once within 2 units, at " << y;
    last = y;
  }
  EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 15));
}

// The bankroll, not the rack, decides: chips on the table still count.
TEST_F(ChipRackTest, BankrollHidesTheChipsItCannotCover) {
  stats->SetBankroll(500);
  panel->CheckDefaultChips();
  // Selects the 100 chip so that the later drop to 99.5 hides the selected chip, not just an idle
  // one.
  Tap(Middle(Chip(ChipType::c100)));
  auto *field = DragSpot<BetsStatus_Basic_Field>("FIELD", Board_ID::HopTab, 600, 600);
  // Moves 400 of the 500 onto the table, leaving 100 in the rack. Only the 1000 chip exceeds the
  // bankroll of 500, hence five chips offered.
  ASSERT_TRUE(MinMax::AddAmountChip(field, 400, Bet_Modifier_From::User, false, true, false, false));
  panel->UpdateChipsBasedOnBankroll();
  EXPECT_EQ(Offered().size(), 5u) << "a rack of 100 still offers the 500 chip";

  // Half a unit short of 100 is enough to hide the 100 chip, and hiding the selected chip leaves
  // the panel with no selection.
  stats->SetBankroll(99.5f);
  panel->UpdateChipsBasedOnBankroll();
  EXPECT_EQ(Offered(), (std::vector{ChipType::c1, ChipType::c5, ChipType::c25}));
  EXPECT_EQ(panel->lastChip, nullptr);
  EXPECT_FALSE(Chip(ChipType::c100)->OnIt || Chip(ChipType::c100)->GlowingOutline->activeSelf());

  const int sounds = ChipSounds();
  panel->CheckDefaultChips();
  EXPECT_EQ(panel->lastChip, Chip(ChipType::c1));
  EXPECT_EQ(BettingRules::ChipsValue, 1);
  EXPECT_EQ(ChipSounds(), sounds);

  // A bankroll equal to a chip's value covers it, so the 1000 chip is offered too.
  stats->SetBankroll(1000);
  panel->UpdateChipsBasedOnBankroll();
  EXPECT_EQ(Offered().size(), 6u) << "shown again when the bankroll grows";
}

TEST_F(ChipRackTest, DefaultChipIsTheFirstEvenWhenHidden) {
  // The order becomes 25, 100, 500, 1000, 1, 5. A bankroll of 10 covers only the last two, yet the
  // default goes by position.
  std::rotate(panel->Chips.begin(), panel->Chips.begin() + 2, panel->Chips.end()); // 25 comes first
  stats->SetBankroll(10);
  panel->CheckDefaultChips();
  EXPECT_FALSE(Chip(ChipType::c25)->IsActivated());
  EXPECT_EQ(panel->lastChip, Chip(ChipType::c25));
  EXPECT_EQ(BettingRules::ChipsValue, 25);
}

TEST_F(ChipRackTest, ChipPictureByValueBand) {
  world.scene().CreateObject("sprites")->AddComponent<spriteEdit>();
  auto *image = platform::ui::CreateUIObject("Picture", board)->AddComponent<platform::ui::Image>();
  // The picture is that of the largest chip not above the amount: 24 shows 5 and 999 shows 500.
  // Amounts under 5, negatives included, show 1, and those past 1000 stay at 1000.
  const std::pair<int, const char *> cases[] = {{-3, "chip_1"},    {4, "chip_1"},       {5, "chip_5"},
                                                {24, "chip_5"},    {25, "chip_25"},     {100, "chip_100"},
                                                {999, "chip_500"}, {1000, "chip_1000"}, {50000, "chip_1000"}};
  for (const auto &[value, sprite] : cases) {
    rules->ChangeChipColor(image, value);
    EXPECT_EQ(image->sprite, sprite) << value;
  }
  BDSSelectChip::Change_Chip_Color(nullptr, 5); // no picture to change: nothing happens
}

} // namespace
