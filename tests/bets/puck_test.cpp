// The puck after each roll on both layouts: where it goes, when the point changes, the bar states, the
// footer's working switches and the statistics of the roll.

#include <gtest/gtest.h>

#include <vector>

#include "PuckBoardFixture.h"

namespace {

// One roll and its result. `moves` is separate from `before` and `after` because a roll can leave
// the point as it was: on six, an eight keeps 6 and nothing travels, while a six takes 6 to 0 and
// does.
struct PuckCase {
  const char *what;
  int before; // the point before the roll, 0: off
  int roll;
  int after;
  bool moves;
};

// Runs tables of rolls against a board that the fixture rebuilds once per test; each roll then
// starts from a cleared board and emptied recorders.
class PuckTest : public PuckBoardTest {
protected:
  // Going out to a number and coming home are flagged apart, so a step counts as moving while
  // either flag is set.
  bool Moving() const { return rules->isTravel || rules->IsTravelBack; }

  // Plays each case through the whole timed step: start, travel if any, the 0.2 s wait, then the
  // final state. The cases share one board, so everything an earlier case could leave behind is
  // reset first and their order does not matter.
  void Check(bool crapless, const std::vector<PuckCase> &cases) {
    BuildTable(crapless);
    for (const auto &c : cases) {
      SCOPED_TRACE(c.what);
      ClearBoard();
      PuckAt(c.before);
      tableStats->calls.clear();
      combo->numbers.clear();
      distribution->rolls.clear();
      panels->shownAll = 0;
      // A stale id is planted so that the empty id checked later can come only from this step
      // replacing the record.
      dice->MyBets.table_id = "the last round's";
      // The don't bars of the crapless layout are left as they are.
      hub->DontComeBar->Status_Controller.Set_BetStatus(Bet_Status::WIN);
      // WIN is none of the statuses expected on the traditional layout, so a bar still showing it
      // there was skipped, while on the crapless one it must survive the step.
      hub->DontPassLineBar->Status_Controller.Set_BetStatus(Bet_Status::WIN);
      // Read after `PuckAt`, since that call places the puck for the case; read earlier it would
      // hold the previous case's position.
      const platform::ui::Vector3 start = puck->position();

      rules->SetPuckToggle(c.roll, false, false);
      EXPECT_EQ(Moving(), c.moves);
      if (c.moves) {
        world.Frame();
        EXPECT_NE(puck->position(), start) << "the puck moves";
        // A failed ASSERT returns from `Check`, so a puck that has not arrived within the limit
        // also ends the cases after it.
        ASSERT_TRUE(world.RunUntil([&] { return !Moving(); }, 5));
        EXPECT_EQ(Point(), c.before) << "the point stays while the step waits";
      } else {
        world.Frame();
        EXPECT_EQ(puck->position(), start) << "the puck stays";
      }
      // Holds for both branches: even a roll that moves nothing goes through the wait before the
      // statistics are called.
      EXPECT_TRUE(tableStats->calls.empty()) << "the step ends 0.2 s later";
      world.RunFor(0.2);

      EXPECT_EQ(Point(), c.after);
      EXPECT_EQ(dice->PuckNumber, c.after);
      EXPECT_EQ(rules->puckToggle.isOn, c.after != 0);
      // A point is shown by exactly one number picture with the puck object itself hidden; without
      // a point no picture shows and the puck lies at its home position.
      EXPECT_EQ(ShownPictures(), c.after != 0 ? 1 : 0);
      if (c.after != 0) {
        EXPECT_TRUE(PictureShown(c.after));
        EXPECT_FALSE(puck->gameObject()->activeSelf());
      } else {
        EXPECT_TRUE(puck->gameObject()->activeSelf());
        EXPECT_EQ(puck->localPosition(), platform::ui::Vector3::zero()) << "home";
      }
      const bool on = c.after != 0;
      EXPECT_EQ(StatusOf(hub->ComeBar), on ? Bet_Status::ON : Bet_Status::LOCKED);
      // The two don't bars go opposite ways on the traditional table. With a point of 6 the don't
      // pass is Dark and the don't come ON; with the puck off they are ON and LOCKED.
      EXPECT_EQ(StatusOf(hub->DontPassLineBar), crapless ? Bet_Status::WIN
                                                : on     ? Bet_Status::Dark
                                                         : Bet_Status::ON);
      EXPECT_EQ(StatusOf(hub->DontComeBar), crapless ? Bet_Status::WIN
                                            : on     ? Bet_Status::ON
                                                     : Bet_Status::LOCKED);
      // Comparing the whole list also fixes the order of the two calls and rules out a repeated
      // one.
      EXPECT_EQ(tableStats->calls, (std::vector<std::string>{"SOR", "SRR"}));
      EXPECT_TRUE(dice->MyBets.table_id.empty()) << "a new my-bets record";
      EXPECT_EQ(panels->shownAll, 1);
      // Two dice give 2 to 12, so 0, 1 and 13 are not counted as rolls although the step still
      // ends. The flag in the pair is the point before the roll: on six, a six is recorded as {6,
      // true} although it clears the point.
      if (c.roll >= 2 && c.roll <= 12) {
        EXPECT_EQ(distribution->rolls, (std::vector<std::pair<int, bool>>{{c.roll, c.before != 0}}));
        EXPECT_EQ(combo->numbers, std::vector<int>{c.roll});
      } else {
        EXPECT_TRUE(distribution->rolls.empty());
        EXPECT_TRUE(combo->numbers.empty());
      }
    }
  }
};

// With the puck off, 2, 7 and 11 set no point while 6 and 10 do. With a point of 6, the six and
// the seven both send the puck home, and an eight leaves it.
TEST_F(PuckTest, TraditionalTable) {
  Check(false, {
                   {"off, seven", 0, 7, 0, false},
                   {"off, eleven", 0, 11, 0, false},
                   {"off, craps", 0, 2, 0, false},
                   {"off, six", 0, 6, 6, true},
                   {"off, ten", 0, 10, 10, true},
                   {"on six, six", 6, 6, 0, true},
                   {"on six, seven", 6, 7, 0, true},
                   {"on six, eight", 6, 8, 6, false},
                   {"off, not a roll", 0, 13, 0, false},
                   {"on six, not a roll", 6, 0, 6, false},
               });
}

// On this layout 2, 11 and 12 become points too, so of the real rolls made here with the puck off
// just the seven leaves it off.
TEST_F(PuckTest, CraplessTable) {
  Check(true, {
                  {"off, two", 0, 2, 2, true},
                  {"off, eleven", 0, 11, 11, true},
                  {"off, twelve", 0, 12, 12, true},
                  {"off, seven", 0, 7, 0, false},
                  {"on two, two", 2, 2, 0, true},
                  {"on twelve, seven", 12, 7, 0, true},
                  {"on three, eleven", 3, 11, 3, false},
                  {"off, not a roll", 0, 13, 0, false},
                  {"off, below two", 0, 1, 0, false},
              });
}

// Steps up to both boundaries of a normal move, the arrival and the end of the wait after it, to
// show that the old point holds until the very last one.
TEST_F(PuckTest, PointChangesOnlyOnArrival) {
  BuildTable(false);
  PuckAt(0);
  // From home to the 6's picture is 500 units: 50 physics steps of 10.
  ASSERT_FLOAT_EQ(Distance(puck->position(), Picture(6)), 500);
  rules->SetPuckToggle(6, false, false);
  // After 49 steps the puck has covered 490 of the 500 units, so one more step must be needed.
  world.Frames(49);
  EXPECT_TRUE(rules->isTravel);
  EXPECT_FALSE(PictureShown(6)) << "its picture hides while the puck comes";
  world.Frame();
  EXPECT_FALSE(rules->isTravel);
  EXPECT_EQ(puck->position(), Picture(6));
  // 0.18 s and the later 0.02 s add up to the 0.2 s wait, which is counted from the arrival and
  // not from the roll.
  world.RunFor(0.18);
  EXPECT_EQ(Point(), 0);
  EXPECT_EQ(StatusOf(hub->ComeBar), Bet_Status::ON) << "as before the roll";
  EXPECT_TRUE(tableStats->calls.empty());
  world.RunFor(0.02);
  EXPECT_EQ(Point(), 6);
  EXPECT_EQ(StatusOf(hub->DontPassLineBar), Bet_Status::Dark);
}

// The second argument is true in each case and skips both the travel and the wait. The third marks
// a join, which sets the board the same way but must not be counted as a roll.
TEST_F(PuckTest, GoingFasterIsFinalByTheNextPhysicsStep) {
  BuildTable(false);
  const struct {
    const char *what;
    int before, roll, after;
    bool joined;
  } cases[] = {
      {"joining at a point", 0, 6, 6, true},
      {"turbo onto a box", 0, 9, 9, false},
      {"turbo home on a seven", 9, 7, 0, false},
      {"joining with the puck off", 0, 0, 0, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PuckAt(c.before);
    // The board is not cleared between these cases, so the recorders must be, or the counts below
    // would add up over the loop.
    distribution->rolls.clear();
    tableStats->calls.clear();
    const platform::ui::Vector3 start = puck->position();
    rules->SetPuckToggle(c.roll, true, c.joined);
    world.Frame();
    EXPECT_EQ(Point(), c.after);
    EXPECT_EQ(dice->PuckNumber, c.after);
    EXPECT_EQ(tableStats->calls.size(), 2u) << "no 0.2 s wait";
    EXPECT_EQ(puck->position(), start) << "no movement";
    EXPECT_EQ(distribution->rolls.empty(), c.joined) << "a join is not a roll";
  }
}

// The footer's switches follow the puck unless locked; locked, the board is re-applied as they stand.
TEST_F(PuckTest, WorkingSwitchesFollowThePuckUnlessLocked) {
  BuildTable(false);
  // In the last row the switches are on and locked: the seven takes the puck off, yet they stay on
  // and the bets go on working. Unlocked, the same seven would turn them off.
  const struct {
    const char *what;
    bool locked, switchesOn;
    int roll; // from puck off: 6 puts it on; from puck on at 6: 7 takes it off
    bool working;
  } cases[] = {
      {"unlocked, puck goes on", false, false, 6, true},
      {"unlocked, puck goes off", false, true, 7, false},
      {"locked off, puck goes on", true, false, 6, false},
      {"locked on, puck goes off", true, true, 7, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ClearBoard();
    PuckAt(c.roll == 6 ? 0 : 6);
    footer->betsLockedValue = footer->hardwaysLockedValue = c.locked;
    footer->betsOnValue = footer->hardwaysOnValue = c.switchesOn;
    // The opposite of what the rules must end with, so that each spot is seen to be set.
    const Bet_Status wrong = c.working ? Bet_Status::OFF : Bet_Status::ON;
    for (auto *spot : {BoxSpot(6, BoardData::Place), BoxSpot(6, BoardData::Buy), hub->TableHardWays2[0]})
      spot->Status_Controller.Set_BetStatus(wrong);
    // The lay starts OFF and must end ON in all four cases, as it follows neither the puck nor the
    // switches.
    BoxSpot(6, BoardData::Lay)->Status_Controller.Set_BetStatus(Bet_Status::OFF);
    // Chips lie on the 8's come bet but not on the 6's, so one board shows both kinds of come
    // odds: those of 8 follow the switch and those of 6 lock.
    BoxSpot(8, BoardData::Come)->myChipValue() = 10;

    rules->SetPuckToggle(c.roll, true, true);
    world.Frame();

    const Bet_Status working = c.working ? Bet_Status::ON : Bet_Status::OFF;
    EXPECT_EQ(footer->isBetsOn(), c.working);
    EXPECT_EQ(footer->isHardwaysOn(), c.working);
    EXPECT_EQ(StatusOf(BoxSpot(6, BoardData::Place)), working);
    EXPECT_EQ(StatusOf(BoxSpot(6, BoardData::Buy)), working);
    EXPECT_EQ(StatusOf(hub->TableHardWays2[0]), working);
    EXPECT_EQ(StatusOf(hub->TableHardWays2[1]), working);
    EXPECT_EQ(StatusOf(BoxSpot(6, BoardData::Lay)), Bet_Status::ON);
    EXPECT_EQ(StatusOf(BoxSpot(8, BoardData::ComeOdds)), working) << "odds of a come bet";
    EXPECT_EQ(StatusOf(BoxSpot(6, BoardData::ComeOdds)), Bet_Status::LOCKED) << "odds without a come bet";
  }
}

// No frame runs between the call and the check, so the offer must be made inside `SetPuckToggle`
// itself. The roll of 3 and 4 gives the seven that wins a pass line bet with the puck off.
TEST_F(PuckTest, ArmsTheLineOffersBeforeThePuckMoves) {
  BuildTable(false);
  PuckAt(0);
  Roll(3, 4);
  hub->PassLineBar->myChipValue() = 10;
  rules->SetPuckToggle(7, false, false);
  EXPECT_EQ(panels->Kinds(), "pass win");
}

TEST_F(PuckTest, ANonRollMovesNothingEvenWhenThePointWasCleared) {
  BuildTable(false);
  PuckAt(6);
  // Clears the stored point while the toggle and the picture still show 6. A roll of 0 now equals
  // the stored point, and it must not be taken for a hit that sends the puck home.
  betsUtilities::betsCalculation::PuckValue = 0;
  rules->SetPuckToggle(0, false, false);
  EXPECT_FALSE(Moving());
  world.RunFor(0.2);
  EXPECT_TRUE(rules->puckToggle.isOn);
  EXPECT_TRUE(PictureShown(6));
  EXPECT_EQ(tableStats->calls.size(), 2u) << "the step still ends";
}

} // namespace
