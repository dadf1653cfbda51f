// A bet spot on its own: its chip pictures, its total and clearing, taps, what it sends in
// "my-bets", the accepted-bet glow and the board index.

#include <gtest/gtest.h>

#include <limits>

#include "BetBoardFixture.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BetsStatus_Scriptable_Contracted.h"
#include "bets/BetsStatus_Scriptable_Dark.h"
#include "bets/BoardData.h"
#include "bets/DragandDropManager.h"
#include "bets/MainBetsRules.h"
#include "platform/render/InputEvent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "session/BetData.h"

namespace {

using From = Bet_Modifier_From;

// Adds two shortcuts to the board scene: Click taps a spot, and SentTypes reads back what the
// spots have put in dice->MyBets. The chip a tap places comes from the static
// BettingRules::ChipsValue, so a test that taps sets it first.
class BetSpotTest : public BetBoardTest {
protected:
  // Calls the spot's handler directly, so a test needs no canvas, layout or frame. The route from
  // raw input to this handler has its own test further down.
  void Click(ObjectDetails *spot, platform::ui::PointerButton button) {
    platform::ui::PointerEventData data;
    data.button = button;
    spot->OnPointerClick(data);
  }
  // Gives each saved bet as its JSON text, in the order of the SaveBet calls. Comparing whole
  // strings also catches a field that should have been left out, such as is_contract.
  std::vector<std::string> SentTypes() {
    std::vector<std::string> types;
    for (const auto &bet : dice->MyBets.bets)
      types.push_back(velmora::wire::WriteValue(bet).dump());
    return types;
  }
};

TEST_F(BetSpotTest, ChipPictureFollowsTheAmountBands) {
  struct Case {
    float amount;
    const char *sprite;
  };
  // The amounts sit on both sides of the band edges: 999.5 already shows chip_1000 while 999 stays
  // at chip_500, and 4.5 shows chip_5 while 4 falls to chip_1. An amount of 0 still names a
  // picture, the lowest one.
  for (const auto &c :
       {Case{999.5f, "chip_1000"}, Case{999, "chip_500"}, Case{499.5f, "chip_500"}, Case{100, "chip_100"},
        Case{25, "chip_25"}, Case{24, "chip_5"}, Case{4.5f, "chip_5"}, Case{4, "chip_1"}, Case{0, "chip_1"}})
    EXPECT_EQ(ObjectDetails::ChipSprite(c.amount), c.sprite) << c.amount;
}

TEST_F(BetSpotTest, TotalCountsTheWholeCommissionAndANegativeOneAsNothing) {
  auto *field = Spot<BetsStatus_Basic_Field>("FIELD");
  field->myChipValueWithoutVig = 20;
  // 20 + 1.75 is 21.75 and the total is 21: the fraction of the commission is dropped, not
  // rounded.
  field->VigValue = 1.75f;
  EXPECT_EQ(field->GetTotalChipValue(), 21);
  // Apart from -3, none of these fits an int (3e9 is above the limit of about 2.147e9), and
  // converting such a float to int is undefined in C++. They have to be caught before the
  // conversion.
  for (float broken : {-3.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       3e9f, std::numeric_limits<float>::max()}) {
    field->VigValue = broken;
    EXPECT_EQ(field->GetTotalChipValue(), 20) << broken;
    // Asking for the total also repairs the spot: the broken commission is overwritten with 0, so
    // the getter is not a pure read.
    EXPECT_EQ(field->VigValue, 0) << broken;
  }
  // A server stake at the top of the range keeps its commission from wrapping it below zero.
  field->myChipValueWithoutVig = std::numeric_limits<int>::max() - 1;
  field->VigValue = 5;
  EXPECT_EQ(field->GetTotalChipValue(), std::numeric_limits<int>::max());
  // The stake was written straight into the field with no chips moved for it, so it is taken out
  // the same way.
  field->myChipValueWithoutVig = 0;
}

TEST_F(BetSpotTest, TakingMoreThanTheSpotHoldsClearsIt) {
  auto *field = Spot<BetsStatus_Basic_Field>("FIELD");
  MinMax::AddAmountChip(field, 25, From::User, false, false, false, false);
  EXPECT_TRUE(field->ParentObj->activeSelf());
  EXPECT_EQ(field->ChipsValue->text, "25");
  EXPECT_EQ(field->ChipsImg->sprite, "chip_25");
  EXPECT_EQ(dice->BetsActivated, std::vector<ObjectDetails *>{field});
  // Asks for 100 from a spot that holds 25. The stake must stop at 0 instead of going to -75, and
  // the emptied spot must hide its chips and leave BetsActivated.
  MinMax::RemoveAmountChip(field, 100, From::User, false, false, false);
  EXPECT_EQ(field->myChipValueWithoutVig, 0);
  EXPECT_FALSE(field->ParentObj->activeSelf());
  EXPECT_TRUE(dice->BetsActivated.empty());
  ExpectMoneyConsistent();
}

TEST_F(BetSpotTest, ThePlayersChipsPopTheStackBriefly) {
  auto *field = Spot<BetsStatus_Basic_Field>("FIELD");
  MinMax::AddAmountChip(field, 5, From::User, false, false, false, false);
  // The stack is enlarged to 1.1 in the same call that adds the chips, before any frame runs, and
  // is back at its normal size within 0.2 seconds.
  auto *chip = field->ChipsImg->rectTransform();
  EXPECT_FLOAT_EQ(chip->localScale().x, 1.1f);
  world.RunFor(0.2);
  EXPECT_FLOAT_EQ(chip->localScale().x, 1.0f);
}

TEST_F(BetSpotTest, DisabledSpotClearsItselfAndGivesItsChipsBack) {
  auto *field = Spot<BetsStatus_Basic_Field>("FIELD");
  MinMax::AddAmountChip(field, 25, From::User, false, false, false, false);
  // Switching the spot off does not clear it at once: the 25 is still there after 0.1 seconds and
  // gone by 0.2. Code that reads the stake right after disabling a spot still sees the old value.
  field->gameObject()->SetActive(false);
  world.RunFor(0.1);
  EXPECT_EQ(field->myChipValueWithoutVig, 25);
  world.RunFor(0.1);
  EXPECT_EQ(field->myChipValueWithoutVig, 0);
  ExpectMoneyConsistent();
}

TEST_F(BetSpotTest, TapsPlaceAndTakeOffTheSelectedChip) {
  // Every accepted tap moves one chip of this value: two left taps make 10, a right tap leaves 5,
  // and the middle button changes nothing.
  BettingRules::ChipsValue = 5;
  auto *come = Spot<BetsStatus_Scriptable_Contracted_Come>("COME 6", Board_ID::Six);
  Click(come, platform::ui::PointerButton::Left);
  Click(come, platform::ui::PointerButton::Left);
  EXPECT_EQ(come->myChipValueWithoutVig, 10);
  Click(come, platform::ui::PointerButton::Right);
  EXPECT_EQ(come->myChipValueWithoutVig, 5);
  Click(come, platform::ui::PointerButton::Middle);
  EXPECT_EQ(come->myChipValueWithoutVig, 5);

  // The status is set by hand to show that it blocks only one direction: the right tap leaves the
  // 5 alone, while the left tap still adds 5.
  come->Status_Controller.Set_BetStatus(Bet_Status::Contracted);
  Click(come, platform::ui::PointerButton::Right);
  EXPECT_EQ(come->myChipValueWithoutVig, 5) << "a contract bet does not come down";
  Click(come, platform::ui::PointerButton::Left);
  EXPECT_EQ(come->myChipValueWithoutVig, 10) << "but it grows";

  // The spot is not handed this manager, yet its taps stop as soon as IsDragged is set. The
  // manager is created only now, so the taps above also show that a spot works without one.
  auto *drag = world.scene().CreateObject("drag")->AddComponent<DragandDropManager>();
  drag->IsDragged = true;
  Click(come, platform::ui::PointerButton::Left);
  EXPECT_EQ(come->myChipValueWithoutVig, 10) << "no taps while a chip is dragged";
  ExpectMoneyConsistent();
  EXPECT_EQ(sounds->played.front(), "AddChips");
}

// Taps reach a spot through the event system, with their button: left places, right takes off.
TEST_F(BetSpotTest, TapsArriveThroughTheEventSystem) {
  auto *canvas = board->AddComponent<platform::ui::Canvas>();
  platform::ui::EventSystem events(world.engine(), world.scene());
  BettingRules::ChipsValue = 25;
  auto *field = Spot<BetsStatus_Basic_Field>("FIELD");
  auto *rect = platform::ui::RectOf(field->gameObject());
  // With anchors and pivot all at the same corner, the position and size are plain canvas units:
  // the spot covers 100 to 300 across and 100 to 200 the other way, so the click at (150, 150)
  // lands inside it.
  rect->set_anchorMin({0, 0});
  rect->set_anchorMax({0, 0});
  rect->set_pivot({0, 0});
  rect->set_sizeDelta({200, 100});
  rect->set_anchoredPosition({100, 100});
  // Queues a press and a release at the same point and then runs one frame, which must deliver
  // both as a single tap. Input events carry screen coordinates, hence the conversion from the
  // canvas point.
  auto click = [&](int button) {
    for (auto kind : {platform::render::InputEvent::PointerDown, platform::render::InputEvent::PointerUp}) {
      platform::render::InputEvent e;
      e.kind = kind;
      const auto screen = canvas->CanvasToScreen({150, 150});
      e.x = screen.x;
      e.y = screen.y;
      e.button = button;
      events.Queue(e);
    }
    world.Frame();
  };
  click(1);
  click(1);
  EXPECT_EQ(field->myChipValueWithoutVig, 50);
  click(3);
  EXPECT_EQ(field->myChipValueWithoutVig, 25);
  ExpectMoneyConsistent();
}

TEST_F(BetSpotTest, SaveBetSendsTheLineBetsWithThePointAndPutBetsAsPut) {
  // The line spots have no number of their own, so the 6 in their place_number comes from the
  // puck. The come spot is created with Board_ID::Six.
  SetPuck(6);
  auto *dp = Spot<BetsStatus_Scriptable_Dark_DontPassline>("DON'T PASS", Board_ID::DP);
  auto *line = Spot<BetsStatus_Scriptable_Contracted_Passline>("PASSLINE", Board_ID::Passline);
  auto *come = Spot<BetsStatus_Scriptable_Contracted_Come>("COME 6", Board_ID::Six);
  // This mark alone is not enough: the come bet is sent with is_contract only while the table's
  // put_bets is on, as the second half of the test shows.
  come->IsPutBets = true;
  for (auto *spot : {dp, line, come})
    MinMax::DirectlySetChipToIt(spot, 10, From::Server);
  Table().put_bets = true;
  for (auto *spot : {dp, line, come})
    spot->SaveBet();
  EXPECT_EQ(SentTypes(), (std::vector<std::string>{
                             R"({"type":"DontPass","bet_amount":10,"place_number":6})",
                             R"({"type":"PassLine","bet_amount":10,"place_number":6,"is_contract":true})",
                             R"({"type":"Come","bet_amount":10,"place_number":6,"is_contract":true})",
                         }));
  // SaveBet appends to the list, so without this the last comparison would also see the three bets
  // sent before.
  dice->MyBets.bets.clear();
  Table().put_bets = false;
  come->SaveBet();
  EXPECT_EQ(SentTypes(), (std::vector<std::string>{R"({"type":"Come","bet_amount":10,"place_number":6})"}));
}

TEST_F(BetSpotTest, OffWonAndEmptySpotsAreNotSent) {
  auto *field = Spot<BetsStatus_Basic_Field>("FIELD");
  field->SaveBet();
  MinMax::DirectlySetChipToIt(field, 10, From::Server);
  field->Status_Controller.Set_BetStatus(Bet_Status::OFF);
  field->SaveBet();
  field->Status_Controller.Set_BetStatus(Bet_Status::WIN);
  field->SaveBet();
  EXPECT_TRUE(dice->MyBets.bets.empty());
  // The same spot with the same stake is sent once it is ON again, which shows that the status
  // alone held it back before.
  field->Status_Controller.Set_BetStatus(Bet_Status::ON);
  field->SaveBet();
  EXPECT_EQ(dice->MyBets.bets.size(), 1u);
}

TEST_F(BetSpotTest, AcceptedBetGlowFadesInAndOut) {
  auto *field = Spot<BetsStatus_Basic_Field>("FIELD");
  auto *horn = Spot<BetsStatus_Basic_Horn>("HORN BET");
  auto *off = Spot<BetsStatus_Basic_Field>("ANY SEVEN");
  for (auto *spot : {field, horn, off})
    MinMax::DirectlySetChipToIt(spot, 8, From::Server);
  off->Status_Controller.Set_BetStatus(Bet_Status::OFF);
  // Each spot covers a different case: FIELD is listed and ON, HORN BET has chips but is not
  // listed, and ANY SEVEN is listed but OFF.
  const std::vector<Velmora::Type::Bet> accepted = {{"FIELD", 8, false}, {"ANY SEVEN", 8, false}};
  hub->InstantiateMyBetsF(&accepted, true, false);
  ASSERT_NE(field->ChipGlow, nullptr);
  EXPECT_EQ(horn->ChipGlow, nullptr) << "not in the list";
  EXPECT_EQ(off->ChipGlow, nullptr) << "an OFF bet shows nothing";
  EXPECT_EQ(field->ChipGlow->gameObject()->GetSiblingIndex(), 0) << "under the chips";
  EXPECT_FLOAT_EQ(field->ChipGlow->color.g, 1);
  // The glow starts fully transparent and reaches full strength within 0.3 seconds, so right after
  // the call only its existence and colour can be checked.
  EXPECT_FLOAT_EQ(field->ChipGlow->color.a, 0);
  world.RunFor(0.3);
  EXPECT_FLOAT_EQ(field->ChipGlow->color.a, 1);

  hub->InstantiateMyBetsF(nullptr, false, true);
  ASSERT_NE(horn->ChipGlow, nullptr) << "override lights every spot with chips";
  EXPECT_FLOAT_EQ(horn->ChipGlow->color.r, 1);
  world.RunFor(0.3);
  // The fade out takes longer than 0.15 seconds and ends within 0.3. The glow object is then
  // switched off, not destroyed, so ChipGlow stays set and can still be read.
  hub->DespawnMyBetsF(nullptr);
  world.RunFor(0.15);
  EXPECT_TRUE(field->ChipGlow->gameObject()->activeSelf());
  world.RunFor(0.15);
  EXPECT_FALSE(field->ChipGlow->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(field->ChipGlow->color.a, 0);
}

TEST_F(BetSpotTest, AServerNameWithThePointMatchesTheSpot) {
  auto *line = Spot<BetsStatus_Scriptable_Contracted_Passline>("PASSLINE", Board_ID::Passline);
  line->HasADifferentNameOnServer = true;
  line->SecondNameServer = "PASSLINE";
  line->NeedToAddThePuck = true;
  MinMax::DirectlySetChipToIt(line, 10, From::Server);
  // This name also holds the point but belongs to the odds, so it must not light the line. It is
  // tried first because a glow, once made, leaves ChipGlow set and the null check would no longer
  // work.
  const std::vector<Velmora::Type::Bet> odds = {{"PASS 6 ODDS", 10, false}};
  hub->InstantiateMyBetsF(&odds, true, false);
  EXPECT_EQ(line->ChipGlow, nullptr);
  const std::vector<Velmora::Type::Bet> withPoint = {{"PASSLINE 6", 10, true}};
  hub->InstantiateMyBetsF(&withPoint, true, false);
  EXPECT_NE(line->ChipGlow, nullptr);
}

TEST_F(BetSpotTest, IndexFindsTheCurrentLayoutsSpotsThenTheOtherBets) {
  auto *index = world.scene().CreateObject("index")->AddComponent<MainBetsRules>();
  auto *traditional = platform::ui::CreateUIObject(world.scene(), "traditional");
  auto *crapless = platform::ui::CreateUIObject(world.scene(), "crapless");
  auto *others = platform::ui::CreateUIObject(world.scene(), "others");
  index->TraditionalTable.Parent = traditional;
  index->CraplessTable.Parent = crapless;
  index->ToFindMyBets = {others};
  auto make = [&](const char *name, platform::GameObject *parent) {
    BetSpotSetup setup = SpotOf("", name, Board_ID::HopTab, std::make_shared<BetsStatus_Basic_Field>());
    return Spot(setup, parent);
  };
  auto *place6 = make("PLACE 6", traditional);
  auto *place2 = make("PLACE 2", crapless);
  auto *hard = make("HARD 2-2", others);
  crapless->SetActive(false); // the other layout's spots are indexed all the same once current
  // Runs past the 0.2 seconds in which a switched-off spot clears itself, so the lookup of PLACE 2
  // below happens after that delay.
  world.RunFor(0.3);

  index->CurrentType = &index->TraditionalTable;
  index->TakeDictionarysAndPutThenInOne();
  EXPECT_EQ(index->FindBets("PLACE 6"), place6);
  EXPECT_EQ(index->FindBets("HARD 2-2"), hard);
  EXPECT_EQ(index->FindBets("PLACE 2"), nullptr) << "a crapless name at a traditional table";
  EXPECT_EQ(index->FindBets("UNKNOWN BET"), nullptr);

  index->CurrentType = &index->CraplessTable;
  // Building again after the change of CurrentType must replace the earlier index, not add to it:
  // PLACE 6 is no longer found, and AllSpots lists the hardway once, after the layout's own spots.
  index->TakeDictionarysAndPutThenInOne();
  EXPECT_EQ(index->FindBets("PLACE 2"), place2);
  EXPECT_EQ(index->FindBets("PLACE 6"), nullptr);
  EXPECT_EQ(index->AllSpots(), (std::vector<ObjectDetails *>{place2, hard}));
}

TEST_F(BetSpotTest, BoxPositionsFromTheLowestNumberOfTheLayout) {
  struct Case {
    int number, first, position;
  };
  // No box exists for 7, so numbers above it move down one place: from 4, the 8 is at 8 - 4 - 1 =
  // 3, while the 6 is at 6 - 4 = 2. From 2, the 12 is at 12 - 2 - 1 = 9, the last of ten boxes.
  for (const auto &c : {Case{4, 4, 0}, Case{6, 4, 2}, Case{8, 4, 3}, Case{10, 4, 5}, Case{2, 2, 0},
                        Case{6, 2, 4}, Case{8, 2, 5}, Case{12, 2, 9}})
    EXPECT_EQ(BoardData::PositionOf(c.number, c.first), c.position) << c.number << " from " << c.first;
}

} // namespace
