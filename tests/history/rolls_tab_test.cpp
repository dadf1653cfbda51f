/*
 * Drives the list of table rolls on a manual clock with a fake HTTP client, and checks what it
 * holds, requests and reports. Hold fills the list newest first, and its second argument is the
 * total roll count, kept in AdditionalPages. A test then adds a roll or a page, or asks for more,
 * and runs the clock until a request is due. Rolls are identified by shooter and roll number,
 * which Keys writes as s4r2. The neighbouring parts log their calls as text, so their order is
 * checked too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "RollsRig.h"
#include "bets/betsCalculation.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "table/UIMFMenu.h"

namespace {

using namespace rolls_rig;

struct ContinuityCase {
  const char *name;
  std::vector<TableRoll> held;
  bool gap;
};

// Two neighbours fit when they are consecutive rolls of one shooter, or when a new shooter's first
// roll follows a seven-out, a total of 7 with the puck on. So 4r1 over 3r5 passes with the puck on
// 6, but the same dice with the puck at 0 leave a gap.
TEST(RollsTab, TheContinuityCheckComparesTheNewestRowsWithTheirOlderNeighbours) {
  const TableRoll sevenOut = Roll(3, 5, 3, 4, 6);
  // With three rows or fewer the oldest has no neighbour to compare, so it must be roll number 1:
  // 4r2, 4r1, 3r5 is a gap although its pairs fit. With five rows, the break between 1r7 and 1r2
  // lies below the newest three and goes unnoticed.
  const ContinuityCase cases[] = {
      {"a seven-out between shooters", {Roll(4, 2), Roll(4, 1), sevenOut, Roll(3, 4)}, false},
      {"every other roll held", {Roll(4, 3), Roll(4, 1), sevenOut, Roll(3, 4)}, true},
      {"three held, the oldest not a first roll", {Roll(4, 2), Roll(4, 1), sevenOut}, true},
      {"a single third roll", {Roll(1, 3)}, true},
      {"a single first roll", {Roll(1, 1)}, false},
      {"a new shooter after a roll that is no seven-out", {Roll(4, 1), Roll(3, 5, 3, 3, 6), Roll(3, 4)}, true},
      {"a seven on the come-out ends no turn", {Roll(4, 1), Roll(3, 5, 3, 4, 0), Roll(3, 4)}, true},
      {"only the newest three are compared", {Roll(2, 3), Roll(2, 2), Roll(2, 1), Roll(1, 7, 3, 4, 5), Roll(1, 2)}, false},
      {"nothing held", {}, false},
  };
  for (const ContinuityCase &c : cases) {
    RollsRig r;
    r.Hold(c.held, 100);
    EXPECT_EQ(r.rolls->RefreshTheTopListIfWrong(false), c.gap) << c.name;
    // The request leaves 1 s after the check, so the clock must pass that mark before requests are
    // counted.
    r.world.RunFor(1.1);
    EXPECT_EQ(r.http.requests().size(), c.gap ? 1u : 0u) << c.name;
  }
}

TEST(RollsTab, AGuestsRollIsNeverChecked) {
  RollsRig r;
  r.rig.game->userStatus = UserStatus::Guest;
  r.Hold({Roll(1, 1)}, 1);
  r.rolls->AdditionalPages += 1;
  r.rolls->Add_Roll(Roll(1, 5));
  r.world.RunFor(2);
  EXPECT_TRUE(r.http.requests().empty());
  EXPECT_EQ(Keys(r.rolls->Rolls_Tab), "s1r5 s1r1");
}

// The new 4r4 fits on 4r3, but 4r3 over 4r1 shows that 4r2 is missing. The total goes from 40 to
// 41 with the new roll and to 42 with the one found; duplicates and held rolls add nothing.
TEST(RollsTab, AGapIsMendedFromPageZeroAndEveryInsertedRollIsCountedOnce) {
  RollsRig r;
  r.Hold({Roll(4, 3), Roll(4, 1), Roll(3, 5, 3, 4, 6), Roll(3, 4)}, 40);
  r.stats->SetRolls(40);
  r.rolls->AdditionalPages += 1;
  r.rolls->Add_Roll(Roll(4, 4, 1, 1, 6));
  r.world.RunFor(0.9);
  EXPECT_TRUE(r.http.requests().empty()) << "a page is asked only 1 s after its trigger";
  r.world.RunFor(0.2);
  ASSERT_EQ(r.http.requests().size(), 1u);
  EXPECT_TRUE(r.Asked(0)) << r.http.last().url;
  const auto &headers = r.http.last().headers;
  EXPECT_NE(std::find(headers.begin(), headers.end(), std::pair<std::string, std::string>("Authorization", "Bearer SESSION1")),
            headers.end());

  // Unsorted, with the missing roll twice and the held ones again.
  r.AnswerLast(FakeHttpClient::Ok(
      PageBody({Roll(4, 1), Roll(4, 2, 2, 5, 6), Roll(4, 4, 1, 1, 6), Roll(4, 2, 2, 5, 6), Roll(4, 3)})));
  EXPECT_EQ(Keys(r.rolls->Rolls_Tab), "s4r4 s4r3 s4r2 s4r1 s3r5 s3r4");
  EXPECT_EQ(r.rolls->AdditionalPages, 42);
  // The inserted 4r2 shows 2 and 5 with the puck on 6, hence one 7 with the puck on. The 4r4 that
  // came through Add_Roll leaves no entry in either log.
  EXPECT_EQ(r.combo->calls, std::vector<std::string>{"add 7x1"});
  EXPECT_EQ(r.distribution->calls, std::vector<std::string>{"value 7 on"});
  EXPECT_EQ(r.stats->rolls, 42);
  EXPECT_EQ(r.rolls->Current_Shooter, 4);
  r.world.RunFor(1);
  EXPECT_FALSE(r.rolls->LazyLoad.dataFetchInProgress);
}

// Keys compare by shooter first, so 6r1 goes above 5r2 despite its lower roll number. 3r7 is older
// than every held row and is appended after the last one.
TEST(RollsTab, AGapFilledRollGoesWhereItsKeyOrdersItNeverPastTheEnd) {
  RollsRig r;
  r.Hold({Roll(5, 2), Roll(5, 1), Roll(4, 1)}, 9);
  RollHistory page;
  page.rolls = {Roll(6, 1), Roll(4, 3), Roll(4, 2), Roll(3, 7)};
  int done = 0;
  // With true as the last argument each inserted roll raises the total, here from 9 by 4 to 13.
  r.rolls->Add_RollsList(&page, [&done] { ++done; }, true);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Keys(r.rolls->Rolls_Tab), "s6r1 s5r2 s5r1 s4r3 s4r2 s4r1 s3r7");
  EXPECT_EQ(r.rolls->Current_Shooter, 6);
  EXPECT_EQ(r.rolls->AdditionalPages, 13);
}

// The rows are rolls 60 down to 11 of shooter 1, 50 of 120. The page number follows from these 50
// rows, which fill page 0, and not from Rolls_CurrentTab, which stands at 2.
TEST(RollsTab, OlderPagesAreAskedByTheHeldCountAndAppended) {
  RollsRig r;
  std::vector<TableRoll> held;
  for (int i = 50; i >= 1; --i)
    held.push_back(Roll(1, i + 10));
  r.Hold(held, 120);
  r.rolls->Rolls_CurrentTab = 2;
  int done = 0;
  r.rolls->LoadMoreData([&done] { ++done; });
  r.world.RunFor(1.1);
  ASSERT_EQ(r.http.requests().size(), 1u);
  EXPECT_TRUE(r.Asked(1)) << r.http.last().url;
  // The page overlaps the held rolls by one.
  r.AnswerLast(FakeHttpClient::Ok(PageBody({Roll(1, 11), Roll(1, 10), Roll(1, 9)}, 1)));
  EXPECT_EQ(done, 1);
  // Stopping here on a wrong count keeps end() - 3 below inside the vector.
  ASSERT_EQ(r.rolls->Get_TotalRows(), 52);
  EXPECT_EQ(Keys({r.rolls->Rolls_Tab.end() - 3, r.rolls->Rolls_Tab.end()}), "s1r11 s1r10 s1r9");
  EXPECT_EQ(r.rolls->AdditionalPages, 120) << "older pages are no new rolls";
  EXPECT_TRUE(r.combo->calls.empty());
  EXPECT_EQ(r.rolls->Rolls_CurrentTab, 3);
}

// The callback runs inside the call itself, before the clock moves, so a caller must be ready for
// that.
TEST(RollsTab, WithEveryRollHeldMoreDataCompletesAtOnceAndSendsNothing) {
  RollsRig r;
  r.Hold({Roll(1, 2), Roll(1, 1)}, 2);
  int done = 0;
  r.rolls->LoadMoreData([&done] { ++done; });
  EXPECT_EQ(done, 1);
  r.world.RunFor(2);
  EXPECT_TRUE(r.http.requests().empty());
}

struct FailureCase {
  const char *name;
  platform::net::HttpResponse answer;
  int counterAfter;
};

TEST(RollsTab, ARefusedOrGarbledPageKeepsTheRowsAndEndsLoading) {
  const FailureCase cases[] = {
      {"refused", FakeHttpClient::Status(500, "{}"), 4},
      {"unreachable", FakeHttpClient::Unreachable(), 4},
      // A page that holds no roll first sets the counter after the held rolls (page 1), then steps back.
      {"not JSON", FakeHttpClient::Ok("<html>"), 0},
      {"a payload that does not decode", FakeHttpClient::Ok(R"({"roll_history": {"m": 5}})"), 0},
      {"an empty body", FakeHttpClient::Ok(""), 3},
  };
  for (const FailureCase &c : cases) {
    RollsRig r;
    // Two rows held of 80 leave something to ask for; with all held, no request would be sent and
    // there would be nothing to answer.
    r.Hold({Roll(1, 2), Roll(1, 1)}, 80);
    r.rolls->Rolls_CurrentTab = 4;
    int done = 0;
    r.rolls->LoadMoreData([&done] { ++done; });
    r.world.RunFor(1.1);
    ASSERT_EQ(r.http.requests().size(), 1u) << c.name;
    r.AnswerLast(c.answer);
    EXPECT_EQ(done, 1) << c.name;
    EXPECT_EQ(Keys(r.rolls->Rolls_Tab), "s1r2 s1r1") << c.name;
    EXPECT_EQ(r.rolls->Rolls_CurrentTab, c.counterAfter) << c.name;
    r.world.RunFor(1);
    EXPECT_FALSE(r.rolls->LazyLoad.dataFetchInProgress) << c.name;
  }
}

// The index counts from 0 at the newest row and must be below the total of 3. So -1 and 3 give
// none at once, 1 gives the held 1r9, and 2 is counted but not held, which makes the list fetch a
// page before calling back.
TEST(RollsTab, ARollByIndexIsHandedOverOrFetchedFirst) {
  RollsRig r;
  r.Hold({Roll(2, 1), Roll(1, 9)}, 3);
  std::vector<std::string> got;
  const auto note = [&got](std::optional<TableRoll> roll) {
    got.push_back(roll ? "s" + std::to_string(roll->shooter_number) + "r" + std::to_string(roll->roll_number) : "none");
  };
  r.rolls->GetRollByID(note, -1);
  r.rolls->GetRollByID(note, 1);
  r.rolls->GetRollByID(note, 3);
  EXPECT_EQ(got, (std::vector<std::string>{"none", "s1r9", "none"}));
  r.rolls->GetRollByID(note, 2);
  EXPECT_EQ(got.size(), 3u) << "waits for the page";
  r.world.RunFor(1.1);
  r.AnswerLast(FakeHttpClient::Ok(PageBody({Roll(1, 8)})));
  EXPECT_EQ(got.back(), "s1r8");
}

// The roll is reported to the shooters first, with a pass when 1 and 3 make the point of 4. A new
// shooter is then added with this roll already in it: all 1 and a result of -10.
TEST(RollsTab, ANewRollCountsForItsShooterAndTheStatistics) {
  RollsRig r;
  r.Hold({Roll(3, 2, 2, 2, 0, 0, "B"), Roll(3, 1)}, 2);
  // The total is set before Add_Roll, which does not raise it itself: the last id ends at 4, not
  // 5.
  r.rolls->AdditionalPages = 3;
  r.rolls->Add_Roll(Roll(3, 3, 1, 3, 4, 25, "G")); // the point made
  r.rolls->AdditionalPages = 4;
  r.rolls->Add_Roll(Roll(4, 1, 5, 5, 0, -10, "B")); // a new shooter
  EXPECT_EQ(r.shooters->calls,
            (std::vector<std::string>{"roll s3 pass", "roll s4", "shooter 4 all 1 wl -10 passes 0"}));
  EXPECT_EQ(Keys(r.rolls->Rolls_Tab), "s4r1 s3r3 s3r2 s3r1");
  EXPECT_EQ(r.rolls->Current_Shooter, 4);
  EXPECT_EQ(r.stats->rolls, 4);
  EXPECT_EQ(r.rolls->Get_LastRollAllID(), "4");
}

// Sevens are split by the puck, 3 off as green and 2 on as red. Puck-on rolls are 2 + 5 = 7, and
// the total is 3 + 2 + 5 + 4 = 14. The reset must come first, so that earlier counts do not mix
// with the join's.
TEST(RollsTab, TheJoinsDistributionBecomesTheTableStatistics) {
  RollsRig r;
  auto cell = [](int count, float puck, int d1, int d2) { return DiceRollStats{count, puck, d1, d2}; };
  r.tabData->CalculateStats({cell(3, 0, 3, 4), cell(2, 1, 2, 5), cell(5, 1, 4, 4), cell(4, 0, 1, 1)}, 8);
  EXPECT_EQ(r.rolls->AdditionalPages, 14);
  EXPECT_EQ(r.stats->rolls, 14);
  EXPECT_FLOAT_EQ(r.stats->GreenSevens, 3);
  EXPECT_FLOAT_EQ(r.stats->RedSevens, 2);
  EXPECT_FLOAT_EQ(r.stats->TotalRollsPuckOn, 7);
  EXPECT_EQ(r.combo->calls, (std::vector<std::string>{"reset", "add 7x3 quiet", "add 7x2 quiet", "add 8x5 quiet",
                                                      "add 2x4 quiet", "after 14"}));
  EXPECT_EQ(r.distribution->calls, (std::vector<std::string>{"values 7x3 off", "values 7x2 on", "values 8x5 on",
                                                             "values 2x4 off", "predict 5"}));

  r.tabData->SetNullStats();
  EXPECT_EQ(r.rolls->AdditionalPages, 0);
  EXPECT_EQ(r.stats->rolls, 0);
  EXPECT_FLOAT_EQ(r.stats->srr, 0);
  EXPECT_FLOAT_EQ(r.stats->sor, 0);
}

struct PracticeCase {
  const char *name;
  std::optional<TableRoll> newest;
  int shooterTab;
  int point; // as it stood for the roll
  int d1, d2;
  const char *color;
  int roll, shooter;
};

// Whether the turn passes depends on the newest row, not on the roll being recorded. The seven-out
// is therefore still roll 5 of shooter 2, and the roll after that RR row is roll 1 of shooter 3.
TEST(RollsTab, APracticeRollsRecordFollowsTheNewestRowAndThePuckOfTheRoll) {
  // On the come-out a 4 gives B, an eleven G and a twelve R. With the puck on, the point gives G,
  // a seven RR and a 6 against a point of 8 gives W.
  const PracticeCase cases[] = {
      {"the first roll", std::nullopt, 0, 0, 2, 2, "B", 1, 1},
      {"a seven-out", Roll(2, 4), 2, 6, 3, 4, "RR", 5, 2},
      {"after a seven-out", Roll(2, 5, 3, 4, 6, 0, "RR"), 2, 0, 5, 6, "G", 1, 3},
      {"a four on the come-out", Roll(1, 1), 1, 0, 1, 3, "B", 2, 1},
      {"eleven on the come-out", Roll(1, 1), 1, 0, 5, 6, "G", 2, 1},
      {"twelve on the come-out", Roll(1, 1), 1, 0, 6, 6, "R", 2, 1},
      {"a six with the puck on 8", Roll(1, 1), 1, 8, 2, 4, "W", 2, 1},
      {"the point made", Roll(1, 1), 1, 8, 4, 4, "G", 2, 1},
  };
  for (const PracticeCase &c : cases) {
    RollsRig r;
    auto *menu = r.rig.ui->gameObject()->AddComponent<UIMFMenu>();
    r.Hold(c.newest ? std::vector<TableRoll>{*c.newest} : std::vector<TableRoll>{}, 1);
    r.shooters->Shooter_Number = c.shooterTab;
    betsUtilities::betsCalculation::PuckValue = c.point;
    r.rig.dice->number = c.d1;
    r.rig.dice->number1 = c.d2;
    TableRoll record;
    menu->GetRankTabinfo(-5, record);
    // PuckValue is not part of the rig and outlives it, so it goes back to 0 for the cases and
    // tests that follow.
    betsUtilities::betsCalculation::PuckValue = 0;
    EXPECT_EQ(record.color, c.color) << c.name;
    EXPECT_EQ(record.roll_number, c.roll) << c.name;
    EXPECT_EQ(record.shooter_number, c.shooter) << c.name;
    EXPECT_EQ(record.puck_number, c.point) << c.name;
    EXPECT_EQ(record.dice_one + record.dice_two, c.d1 + c.d2) << c.name;
    EXPECT_EQ(record.bankroll_change, -5) << c.name;
  }
}

} // namespace
