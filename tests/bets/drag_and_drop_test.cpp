// Dragging a bet's chips with the pointer: onto another spot, off the board, back home by gliding,
// and refused while the spot or the round does not allow it. After every drop no chip is lost.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DragBoardFixture.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BetsStatus_Scriptable_Basic_Puck.h"
#include "bets/BetsStatus_Scriptable_Contracted.h"
#include "bets/BetsStatus_Scriptable_Odds.h"
#include "bets/UIMFBet.h"

namespace {

using From = Bet_Modifier_From;
using platform::ui::Vector2;
using K = platform::render::InputEvent;

constexpr Vector2 kSource{500, 500};
constexpr Vector2 kTarget{900, 500};
constexpr Vector2 kEmptyBoard{1300, 800};
constexpr Vector2 kOffBoard{60, 60};

class DragAndDropTest : public DragBoardTest {
protected:
  void SetUp() override {
    DragBoardTest::SetUp();
    field = DragSpot<BetsStatus_Basic_Field>("FIELD", Board_ID::HopTab, kSource.x, kSource.y);
  }
  void Put(ObjectDetails *spot, int chips) {
    ASSERT_TRUE(MinMax::AddAmountChip(spot, chips, From::User, false, true, false, false));
  }
  std::size_t Records() const { return undo->lastMoveType.size(); }
  void ExpectHome(ObjectDetails *spot, const char *when) {
    DragAndDropItem *item = ItemOf(spot);
    EXPECT_FALSE(item->IsDragging || item->IsTravel) << when;
    EXPECT_EQ(item->gameObject()->parent(), spot->ParentObj) << when;
    EXPECT_EQ(item->RectTrans->anchoredPosition(), Vector2(0, 0)) << when;
    EXPECT_EQ(item->RectTrans->localScale().x, 1) << when;
    EXPECT_TRUE(spot->ChipsImg->raycastTarget) << when;
    EXPECT_FALSE(manager->IsDragged) << when;
  }

  ObjectDetails *field = nullptr;
};

TEST_F(DragAndDropTest, DropOnAnotherSpotMovesTheBet) {
  auto *seven = DragSpot<BetsStatus_Scriptable_Basic>("ANY SEVEN", Board_ID::HopTab, kTarget.x, kTarget.y);
  Put(field, 10);
  const std::size_t records = Records();

  Pointer(K::PointerMove, kSource);
  Pointer(K::PointerDown, kSource);
  Pointer(K::PointerMove, kSource + Vector2(30, 0));
  world.Frame();
  // In flight: carried on the drag layer under the pointer, and the spots' taps are off.
  EXPECT_TRUE(manager->IsDragged);
  EXPECT_EQ(manager->ObjectDragged, field);
  EXPECT_EQ(ItemOf(field)->gameObject()->parent(), layer);
  EXPECT_FALSE(field->ChipsImg->raycastTarget);
  EXPECT_EQ(ItemOf(field)->RectTrans->localScale().x, 1.1f);
  Pointer(K::PointerMove, kTarget);
  world.Frame();
  EXPECT_EQ(manager->ObjectDetailsHovered, seven);
  EXPECT_EQ(seven->GetComponent<platform::ui::Image>()->color, manager->HoveredColor);
  EXPECT_EQ(ItemOf(field)->RectTrans->position().xy(), kTarget);
  Pointer(K::PointerUp, kTarget);
  world.Frame();

  EXPECT_EQ(field->myChipValueWithoutVig, 0);
  EXPECT_EQ(seven->myChipValueWithoutVig, 10);
  EXPECT_EQ(Records(), records + 2) << "the take-down and the placement are undone one by one";
  EXPECT_EQ(sounds->played.back(), "AddChips");
  ExpectHome(field, "after the drop");
  ExpectMoneyConsistent();

  // The release was a drag, not a tap: the target took nothing more.
  EXPECT_EQ(seven->myChipValueWithoutVig, 10);
  undo->RepeatLastMove();
  undo->RepeatLastMove();
  EXPECT_EQ(field->myChipValueWithoutVig, 10);
  EXPECT_EQ(seven->myChipValueWithoutVig, 0);
  ExpectMoneyConsistent("undone");
}

TEST_F(DragAndDropTest, DropOffTheBoardTakesTheBetDown) {
  Put(field, 25);
  const std::size_t records = Records();
  sounds->played.clear();
  Drag(kSource, kOffBoard);
  EXPECT_EQ(field->myChipValueWithoutVig, 0);
  EXPECT_EQ(Rack(), 1000);
  EXPECT_EQ(sounds->played, std::vector<std::string>{"RemoveChips"});
  EXPECT_EQ(Records(), records + 1);
  ExpectHome(field, "off the board");
  ExpectMoneyConsistent();
}

// Dropped on the board away from any spot, the chips glide home at 2 x ChipMoveSpeed per second.
TEST_F(DragAndDropTest, DropOnTheBoardWithoutTargetGlidesBack) {
  Put(field, 10);
  field->ShowWinANim(true);
  Drag(kSource, kEmptyBoard);
  DragAndDropItem *item = ItemOf(field);
  ASSERT_TRUE(item->IsTravel);
  EXPECT_FALSE(manager->IsDragged);
  auto distance = [&] {
    return (item->RectTrans->position() - field->RectTrans->position()).xy().magnitude();
  };
  const double before = distance();
  world.Frame();
  EXPECT_NEAR(before - distance(), 2 * 400 * 0.02, 1e-3);
  world.RunFor(before / 800);
  ExpectHome(field, "glided back");
  EXPECT_EQ(field->ParentObj->children()[0], field->ChipGlow->gameObject()) << "the glow stays below";
  EXPECT_EQ(field->ParentObj->children()[1], item->gameObject());
  EXPECT_EQ(field->myChipValueWithoutVig, 10);
  ExpectMoneyConsistent();
}

// A spot that cannot take more never becomes the target: the chips glide back and nothing moves.
TEST_F(DragAndDropTest, SpotsThatCannotTakeMoreAreNoTarget) {
  struct Case {
    const char *what;
    std::function<ObjectDetails *()> make;
  };
  const Case cases[] = {
      {"dark don't pass",
       [&] {
         auto *dp = DragSpot<BetsStatus_Scriptable_Basic>("DON'T PASS", Board_ID::DP, kTarget.x, kTarget.y);
         dp->Status_Controller.Bet_Status = Bet_Status::Dark;
         return dp;
       }},
      {"won",
       [&] {
         auto *s = DragSpot<BetsStatus_Scriptable_Basic>("ANY SEVEN", Board_ID::HopTab, kTarget.x, kTarget.y);
         s->Status_Controller.Bet_Status = Bet_Status::WIN;
         return s;
       }},
      {"locked",
       [&] {
         auto *s = DragSpot<BetsStatus_Scriptable_Basic>("ANY SEVEN", Board_ID::HopTab, kTarget.x, kTarget.y);
         s->Status_Controller.Bet_Status = Bet_Status::LOCKED;
         return s;
       }},
      {"odds without a bet",
       [&] {
         auto *bet = DragSpot<BetsStatus_Scriptable_Basic>("COME 6", Board_ID::Six, 1400, 400);
         auto *odds =
             DragSpot<BetsStatus_Scriptable_Odds>("COME 6 ODDS", Board_ID::Six, kTarget.x, kTarget.y);
         Link(bet, odds);
         return odds;
       }},
  };
  Put(field, 10);
  for (const auto &c : cases) {
    ObjectDetails *target = c.make();
    Drag(kSource, kTarget);
    EXPECT_EQ(manager->ObjectDetailsHovered, nullptr) << c.what;
    EXPECT_TRUE(ItemOf(field)->IsTravel) << c.what;
    world.RunFor(1);
    ExpectHome(field, c.what);
    EXPECT_EQ(field->myChipValueWithoutVig, 10) << c.what;
    EXPECT_EQ(target->myChipValueWithoutVig, 0) << c.what;
    target->gameObject()->SetActive(false); // out of the way of the next case
    world.Frame();
  }
  ExpectMoneyConsistent();
}

// The chips do not leave a spot that may not give them up, nor while betting is closed to the
// player, even when it closes in the middle of the drag.
TEST_F(DragAndDropTest, RefusedDragsMoveNothing) {
  auto *seven = DragSpot<BetsStatus_Scriptable_Basic>("ANY SEVEN", Board_ID::HopTab, kTarget.x, kTarget.y);
  auto *pass = DragSpot<BetsStatus_Scriptable_Contracted_Passline>("PASSLINE", Board_ID::Passline, 500, 300);
  Put(field, 10);
  Put(pass, 10);
  pass->Status_Controller.Bet_Status = Bet_Status::Contracted;
  struct Case {
    const char *what;
    ObjectDetails *from;
    Vector2 at;
    std::function<void()> before, midway;
  };
  const Case cases[] = {
      {"contracted pass line", pass, {500, 300}, [] {}, [] {}},
      {"betting closed", field, kSource, [&] { gate->SetGameToNotAllowUserBets(); }, [] {}},
      {"closing while dragging", field, kSource, [] {}, [&] { gate->SetGameToNotAllowUserBets(); }},
  };
  for (const auto &c : cases) {
    gate->SetGameToAllowUserBets();
    c.before();
    const std::size_t records = Records();
    Pointer(K::PointerMove, c.at);
    Pointer(K::PointerDown, c.at);
    Pointer(K::PointerMove, c.at + Vector2(30, 0));
    world.Frame();
    c.midway();
    Pointer(K::PointerMove, kTarget);
    world.Frame();
    Pointer(K::PointerUp, kTarget);
    world.Frame();
    world.RunFor(0.3); // the hover's shrink on leaving the chips
    ExpectHome(c.from, c.what);
    EXPECT_EQ(c.from->myChipValueWithoutVig, 10) << c.what;
    EXPECT_EQ(seven->myChipValueWithoutVig, 0) << c.what;
    EXPECT_EQ(Records(), records) << c.what;
    ExpectMoneyConsistent(c.what);
  }
  EXPECT_EQ(pass->Status_Controller.Bet_Status, Bet_Status::Contracted);
}

// A buy bet moves without its commission: the commission goes back to the rack and the stake is
// placed within the target's own limits, the target charging its own commission.
TEST_F(DragAndDropTest, MovingABuyBetLeavesItsCommission) {
  Tables table = SampleTable();
  table.vig_buy_before = true;
  SetTable(table);
  auto *buy4 = DragSpot<BetsStatus_Scriptable_Basic_Puck_Buy>("BUY 4", Board_ID::Four, 500, 300);
  auto *place5 = DragSpot<BetsStatus_Scriptable_Basic_Place>("PLACE 5", Board_ID::Five, kTarget.x, kTarget.y);
  auto *buy10 = DragSpot<BetsStatus_Scriptable_Basic_Puck_Buy>("BUY 10", Board_ID::Ten, 1300, 500);
  Put(buy4, 20);
  ASSERT_EQ(buy4->VigValue, 1);
  ASSERT_EQ(Rack(), 979);
  const std::size_t records = Records();

  Drag({500, 300}, kTarget);
  EXPECT_EQ(buy4->GetTotalChipValue(), 0) << "21 taken down";
  EXPECT_EQ(place5->myChipValueWithoutVig, 20);
  EXPECT_EQ(place5->VigValue, 0);
  EXPECT_EQ(Rack(), 980);
  EXPECT_EQ(Records(), records + 2);
  ExpectMoneyConsistent("onto a place bet");

  Drag(kTarget, {1300, 500});
  EXPECT_EQ(buy10->myChipValueWithoutVig, 20);
  EXPECT_EQ(buy10->VigValue, 1) << "the target's own commission";
  EXPECT_EQ(Rack(), 979);
  ExpectMoneyConsistent("onto another buy bet");
}

// The stake lands as it is: a move is not a new chip, so the 6-and-8 units do not scale it.
TEST_F(DragAndDropTest, MovedStakeIsNotScaledOntoSixOrEight) {
  hub->Sixand8Lock = true;
  auto *place5 = DragSpot<BetsStatus_Scriptable_Basic_Place>("PLACE 5", Board_ID::Five, 500, 300);
  auto *place6 = DragSpot<BetsStatus_Scriptable_Basic_Place>("PLACE 6", Board_ID::Six, kTarget.x, kTarget.y);
  Put(place5, 10);
  const std::size_t records = Records();
  Drag({500, 300}, kTarget);
  EXPECT_EQ(place5->myChipValueWithoutVig, 0);
  EXPECT_EQ(place6->myChipValueWithoutVig, 10);
  EXPECT_EQ(Records(), records + 2);
  ExpectMoneyConsistent();
}

// A spot closed to the player's chips, as a town bet is at a practice table, takes no moved bet.
TEST_F(DragAndDropTest, SpotClosedToThePlayerTakesNoMovedBet) {
  auto *town = DragSpot<BetsStatus_Scriptable_Basic>("TOWN ALL", Board_ID::HopTab, kTarget.x, kTarget.y);
  Put(field, 10);
  game->userStatus = UserStatus::Guest;
  const std::size_t records = Records();
  Drag(kSource, kTarget);
  EXPECT_EQ(field->myChipValueWithoutVig, 10);
  EXPECT_EQ(town->myChipValueWithoutVig, 0);
  EXPECT_EQ(Records(), records);
  ExpectHome(field, "refused");
  ExpectMoneyConsistent();
}

// A target that refuses the stake or takes only part of it leaves the bet where it was: stake,
// commission and status of both spots, the rack and the undo records are all as before the drop.
TEST_F(DragAndDropTest, RefusedOrLimitedDropPutsTheBetBack) {
  Tables table = SampleTable();
  table.vig_buy_before = true;
  SetTable(table);
  auto *seven = DragSpot<BetsStatus_Scriptable_Basic>("ANY SEVEN", Board_ID::HopTab, kTarget.x, kTarget.y);
  auto *buy = DragSpot<BetsStatus_Scriptable_Basic_Puck_Buy>("BUY 4", Board_ID::Four, 500, 300);
  // The field and any seven sit on the hop board, whose total must follow the put-back too.
  world.scene().CreateObject("commands")->AddComponent<UIMFBet>();
  struct Case {
    const char *what;
    ObjectDetails *from;
    Vector2 at;
    int stake, onTarget;
  };
  const Case cases[] = {
      {"over the target's maximum", field, kSource, 150, 0},
      {"target already full", field, kSource, 10, 100},
      {"buy bet onto a nearly full target", buy, {500, 300}, 20, 90},
  };
  for (const auto &c : cases) {
    Put(c.from, c.stake);
    if (c.onTarget > 0)
      Put(seven, c.onTarget);
    const int stake = c.from->myChipValueWithoutVig;
    const float commission = c.from->VigValue;
    const Bet_Status status = c.from->Status_Controller.Bet_Status;
    const int rack = Rack();
    const std::size_t records = Records();

    Drag(c.at, kTarget);
    EXPECT_EQ(c.from->myChipValueWithoutVig, stake) << c.what;
    EXPECT_EQ(c.from->VigValue, commission) << c.what;
    EXPECT_EQ(c.from->Status_Controller.Bet_Status, status) << c.what;
    EXPECT_TRUE(c.from->ParentObj->activeSelf()) << c.what << ": the chips are shown again";
    EXPECT_EQ(seven->myChipValueWithoutVig, c.onTarget) << c.what;
    EXPECT_EQ(Rack(), rack) << c.what;
    EXPECT_EQ(Records(), records) << c.what;
    EXPECT_EQ(hub->HopsBoard_BetsValue, (c.from == field ? stake : 0) + c.onTarget) << c.what;
    ExpectHome(c.from, c.what);
    ExpectMoneyConsistent(c.what);
    MinMax::PutBetDown(c.from, false);
    MinMax::PutBetDown(seven, false);
  }
}

TEST_F(DragAndDropTest, HoverGrowsTheChipsAndLeavingShrinksThem) {
  Put(field, 10);
  world.RunFor(0.3); // the placement's own bump is over
  auto scale = [&] { return field->ChipsImg->rectTransform()->localScale().x; };
  Pointer(K::PointerMove, kSource);
  world.Frame();
  world.RunFor(0.3);
  EXPECT_FLOAT_EQ(scale(), 1.1f);
  Pointer(K::PointerMove, kEmptyBoard);
  world.Frame();
  world.RunFor(0.3);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
}

} // namespace
