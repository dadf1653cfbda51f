// The come and don't-come travel: a bar's bet glides onto its number's spot on the manual clock and is
// settled there, the bar always ending empty, and the ways a pending travel is finished or forgotten.

#include <gtest/gtest.h>

#include "PuckBoardFixture.h"
#include "bets/MinMax.h"

namespace {

// Plays travels from the come and don't-come bars on a furnished table and checks chips, statuses,
// stack positions and money. A test first records a travel with ComeChipsValueTransfer or
// DcChipsValueTransfer, which moves no chips yet, then starts it with StartRollingAnim. Passing
// false lets the stack glide until the clock has run 0.25 s, while true settles within the call.
// ResetTravelling and Reset_LastCome cut into a travel already under way.
class TravelTest : public PuckBoardTest {
protected:
  // Counted from 0, so kSix + 1 is the 8's box, and 6 is the first index past the end.
  static constexpr int kSix = 2; // the 6's box among the traditional boxes

  // The base set-up has to come first, and the table must be built before its bars and boxes can
  // be placed. Both bars stand at x = 100 and the boxes start at x = 300, so any glide moves to
  // the right; the checks for a stack on its way rely on that.
  void SetUp() override {
    PuckBoardTest::SetUp();
    BuildTable(false);
    platform::ui::RectOf(hub->ComeBar->gameObject())->set_position({100, 900});
    platform::ui::RectOf(hub->DontComeBar->gameObject())->set_position({100, 950});
    float x = 300;
    for (auto &[number, box] : boxes) {
      platform::ui::RectOf(BoxSpot(number, BoardData::Come)->gameObject())->set_position({x, 800});
      platform::ui::RectOf(BoxSpot(number, BoardData::DontCome)->gameObject())->set_position({x, 700});
      x += 100;
    }
    // With the puck on 5, the 6 and the 8 that the tests travel to are not the table's point.
    PuckAt(5);
  }

  // Chips placed as the game places them, so the bar's chip picture shows.
  static void Put(ObjectDetails *spot, int amount) {
    MinMax::DirectlySetChipToIt(spot, amount, Bet_Modifier_From::Game);
  }
  // World position, so a bar's stack can be compared with a box's stack whatever their parents
  // are. It is the spot's ParentObj that glides; the spot itself stays put.
  static platform::ui::Vector3 StackAt(const ObjectDetails *spot) {
    return platform::ui::RectOf(spot->ParentObj)->position();
  }
  // Position relative to the parent, for checking that a stack is back at its own place within its
  // spot.
  static platform::ui::Vector3 StackLocal(const ObjectDetails *spot) {
    return platform::ui::RectOf(spot->ParentObj)->localPosition();
  }
};

TEST_F(TravelTest, ComeBetGlidesToItsNumberThenSettles) {
  ObjectDetails *come6 = BoxSpot(6, BoardData::Come);
  Put(hub->ComeBar, 10);
  const platform::ui::Vector3 home = StackAt(hub->ComeBar);
  travel->ComeChipsValueTransfer(10, kSix);
  travel->StartRollingAnim(false);

  // Steps of 0.1 and 0.14 stop at 0.24 s, just short of settling; the 0.01 that follows reaches
  // 0.25 s.
  world.RunFor(0.1);
  const platform::ui::Vector3 on_the_way = StackAt(hub->ComeBar);
  EXPECT_GT(on_the_way.x, home.x);
  EXPECT_LT(on_the_way.x, StackAt(come6).x);
  world.RunFor(0.14);
  EXPECT_EQ(hub->ComeBar->myChipValue(), 10) << "not settled before 0.25 s";
  EXPECT_EQ(come6->myChipValue(), 0);

  world.RunFor(0.01);
  EXPECT_EQ(hub->ComeBar->myChipValue(), 0);
  EXPECT_EQ(come6->myChipValue(), 10);
  EXPECT_EQ(StatusOf(come6), Bet_Status::Contracted);
  EXPECT_EQ(StatusOf(come6->Odds), Bet_Status::ON);
  EXPECT_EQ(panels->ComeObj, come6);
  EXPECT_EQ(panels->ComeValueint, 10);
  EXPECT_EQ(StackAt(hub->ComeBar), home) << "the bar's stack is back";
  EXPECT_FALSE(travel->_currentCome);
  ExpectMoneyConsistent();
  // 1000 less the 10 first put on the bar: travelling moves the stake between spots and leaves the
  // rack alone.
  EXPECT_EQ(Rack(), 990);
}

// Same timing as the come travel, but the settled number ends Dark rather than Contracted, while
// its odds spot is ON in both.
TEST_F(TravelTest, DontComeBetGlidesToItsNumberThenSettles) {
  ObjectDetails *dc6 = BoxSpot(6, BoardData::DontCome);
  Put(hub->DontComeBar, 20);
  const platform::ui::Vector3 home = StackAt(hub->DontComeBar);
  travel->DcChipsValueTransfer(20, kSix);
  travel->StartRollingAnim(false);

  world.RunFor(0.1);
  EXPECT_GT(StackAt(hub->DontComeBar).x, home.x);
  world.RunFor(0.14);
  EXPECT_EQ(dc6->myChipValue(), 0) << "not settled before 0.25 s";
  world.RunFor(0.01);
  EXPECT_EQ(hub->DontComeBar->myChipValue(), 0);
  EXPECT_EQ(dc6->myChipValue(), 20);
  EXPECT_EQ(StatusOf(dc6), Bet_Status::Dark);
  EXPECT_EQ(StatusOf(dc6->Odds), Bet_Status::ON);
  EXPECT_EQ(panels->DcObj, dc6);
  EXPECT_EQ(panels->DcValueint, 20);
  EXPECT_EQ(StackAt(hub->DontComeBar), home);
  ExpectMoneyConsistent();
}

// Whatever the number held, the bar ends empty and the number holds the travelling bet, with the
// chips that left the table back in the rack.
TEST_F(TravelTest, EveryComeTravelEmptiesTheBar) {
  const struct {
    const char *what;
    // Chips on the number and its odds before the travel. In the third row 15 lies there and 10
    // arrives: the number ends at 10, not 25, and the rack at 990.
    int spotBefore, oddsBefore;
    bool oddsTakenByPayout; // the roll paid the odds off the number before the travel ends
    int puck;
    int spotAfter, oddsAfter;
  } cases[] = {
      {"a new come point", 0, 0, false, 5, 10, 0},
      {"the number held this very bet", 10, 20, true, 5, 10, 20},
      {"the number held another amount", 15, 0, false, 5, 10, 0},
      {"the puck went off with the roll", 0, 0, false, 0, 10, 0},
      {"the number held this bet, puck off", 10, 0, false, 0, 10, 0},
  };
  ObjectDetails *come6 = BoxSpot(6, BoardData::Come);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one table, so each starts from an empty board; the rack check below counts
    // from 1000.
    EmptySpots();
    ClearBoard();
    PuckAt(c.puck);
    Put(hub->ComeBar, 10);
    Put(come6, c.spotBefore);
    Put(come6->Odds, c.oddsBefore);
    // Recorded while the odds still lie on the number. In the second row they are 0 by the time
    // the travel settles, yet 20 is expected back: 30 on the table and 970 in the rack.
    travel->ComeChipsValueTransfer(10, kSix);
    if (c.oddsTakenByPayout)
      Put(come6->Odds, 0);

    travel->StartRollingAnim(true);

    EXPECT_EQ(hub->ComeBar->myChipValue(), 0) << "the bar is empty";
    EXPECT_EQ(come6->myChipValue(), c.spotAfter);
    EXPECT_EQ(come6->Odds->myChipValue(), c.oddsAfter);
    EXPECT_EQ(StatusOf(come6), Bet_Status::Contracted);
    EXPECT_EQ(OnTable(), c.spotAfter + c.oddsAfter);
    EXPECT_EQ(Rack(), 1000 - c.spotAfter - c.oddsAfter);
    ExpectMoneyConsistent();
  }
}

// The bar is cleared at 0.1 s and the clock then runs past 0.25 s. The recorded 10 must not create
// chips the bar no longer holds, so the rack stays at 1000 though the number's status still
// changes.
TEST_F(TravelTest, AComeBarEmptiedOnTheWayStillContractsButMovesNoChips) {
  ObjectDetails *come6 = BoxSpot(6, BoardData::Come);
  Put(hub->ComeBar, 10);
  travel->ComeChipsValueTransfer(10, kSix);
  travel->StartRollingAnim(false);
  world.RunFor(0.1);
  MinMax::PutBetDown(hub->ComeBar, false);
  world.RunFor(0.2);
  EXPECT_EQ(StatusOf(come6), Bet_Status::Contracted);
  EXPECT_EQ(come6->myChipValue(), 0);
  EXPECT_EQ(Rack(), 1000);
  ExpectMoneyConsistent();
}

TEST_F(TravelTest, AComeWinTheEffectMatchedSettlesWithoutGliding) {
  ObjectDetails *come6 = BoxSpot(6, BoardData::Come);
  Put(hub->ComeBar, 10);
  Put(come6, 10);
  // Set before the travel starts: with it, even StartRollingAnim(false) settles within the call.
  effect->isComeMatched = true;
  const platform::ui::Vector3 home = StackAt(hub->ComeBar);
  travel->ComeChipsValueTransfer(10, kSix);
  travel->StartRollingAnim(false);
  // Bar and number each held 10; the number keeps 10 instead of adding up to 20.
  EXPECT_EQ(come6->myChipValue(), 10);
  EXPECT_EQ(hub->ComeBar->myChipValue(), 0) << "settled at once";
  // Longer than a full glide, so a routine still moving the stack would show here.
  world.RunFor(0.3);
  EXPECT_EQ(StackAt(hub->ComeBar), home);
  ExpectMoneyConsistent();
}

TEST_F(TravelTest, OnlyABoxOfTheBoardRecordsATravel) {
  Put(hub->ComeBar, 10);
  Put(hub->DontComeBar, 10);
  // Values on both sides of the valid range 0 to 5, near and far.
  for (int index : {-1, -6, 6, 100}) {
    SCOPED_TRACE(index);
    travel->ComeChipsValueTransfer(10, index);
    travel->DcChipsValueTransfer(10, index);
    EXPECT_FALSE(travel->_currentCome);
    EXPECT_FALSE(travel->_currentDC);
  }
  travel->StartRollingAnim(true);
  EXPECT_EQ(hub->ComeBar->myChipValue(), 10) << "nothing travels";
  EXPECT_EQ(hub->DontComeBar->myChipValue(), 10);
  EXPECT_EQ(BoxSpot(4, BoardData::Come)->myChipValue(), 0) << "a negative index is not the first box";

  // One pending travel of each kind: a newer recording replaces the older; one outside is ignored.
  travel->ComeChipsValueTransfer(10, kSix);
  travel->ComeChipsValueTransfer(10, kSix + 1);
  travel->ComeChipsValueTransfer(10, -1);
  travel->StartRollingAnim(true);
  EXPECT_EQ(BoxSpot(6, BoardData::Come)->myChipValue(), 0);
  EXPECT_EQ(BoxSpot(8, BoardData::Come)->myChipValue(), 10);
}

TEST_F(TravelTest, ResetFinishesAtOnceAndPutsTheStacksBack) {
  ObjectDetails *come6 = BoxSpot(6, BoardData::Come);
  Put(hub->ComeBar, 10);
  const platform::ui::Vector3 home = StackLocal(hub->ComeBar);
  travel->ComeChipsValueTransfer(10, kSix);
  travel->StartRollingAnim(false);
  world.RunFor(0.1);
  // Called at 0.1 s, mid-glide: the bet settles immediately instead of being dropped. The later
  // run to 0.4 s passes the normal settling time and would expose a second settlement.
  travel->ResetTravelling();
  EXPECT_EQ(come6->myChipValue(), 10);
  EXPECT_EQ(hub->ComeBar->myChipValue(), 0);
  EXPECT_EQ(StackLocal(hub->ComeBar), home);
  world.RunFor(0.3);
  EXPECT_EQ(StackLocal(hub->ComeBar), home) << "the glide ended with the reset";
  EXPECT_EQ(come6->myChipValue(), 10) << "settled once";
  ExpectMoneyConsistent();
}

// Reset_LastCome drops only the come record but halts both glides. The don't-come record stays
// pending, which is why the later ResetTravelling can still settle it.
TEST_F(TravelTest, ForgettingTheComeTravelStopsBothAndResetPutsTheStacksBack) {
  ObjectDetails *come6 = BoxSpot(6, BoardData::Come);
  ObjectDetails *dc8 = BoxSpot(8, BoardData::DontCome);
  Put(hub->ComeBar, 10);
  Put(hub->DontComeBar, 20);
  const platform::ui::Vector3 comeHome = StackLocal(hub->ComeBar);
  const platform::ui::Vector3 dcHome = StackLocal(hub->DontComeBar);
  travel->ComeChipsValueTransfer(10, kSix);
  travel->DcChipsValueTransfer(20, kSix + 1);
  travel->StartRollingAnim(false);
  world.RunFor(0.1);

  travel->Reset_LastCome();
  // Takes the clock to 0.4 s, well past the 0.25 s at which both bets would have settled.
  world.RunFor(0.3);
  EXPECT_EQ(come6->myChipValue(), 0) << "forgotten";
  EXPECT_EQ(dc8->myChipValue(), 0) << "its routine stopped too";
  // Forgetting leaves the stack where it was halted; only ResetTravelling brings it home.
  EXPECT_NE(StackLocal(hub->ComeBar), comeHome);

  travel->ResetTravelling();
  // With its record gone, the come bet stays on the bar as 10, while the don't-come 20 moves to
  // the 8.
  EXPECT_EQ(hub->ComeBar->myChipValue(), 10) << "nothing pending for the come bar";
  EXPECT_EQ(dc8->myChipValue(), 20);
  EXPECT_EQ(hub->DontComeBar->myChipValue(), 0);
  EXPECT_EQ(StackLocal(hub->ComeBar), comeHome);
  EXPECT_EQ(StackLocal(hub->DontComeBar), dcHome);
  ExpectMoneyConsistent();
}

} // namespace
