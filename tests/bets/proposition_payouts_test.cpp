// What the field, the one-roll propositions, the horn family, the hops and the hardways book for a roll
// under the table's own options, and the rules that book them on the board.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "NumberPayoutsFixture.h"
#include "bets/PropositionRules.h"

namespace {

// Checks the payout rules of proposition bets on two levels: most tests call the static Result
// functions with a stake and two dice, while the board tests put stakes on the hub, roll, run the
// calculation functions and read each spot's BetResult and the running win and loss totals. Both
// levels read the current table, so a test has to install its table before it asks for a payout.
class PropositionPayoutsTest : public NumberPayoutsBoardTest {
protected:
  // Hops paying 30 and 15, quoted "to 1", or the same payouts quoted 31 and 16 "for 1".
  void UseHops(bool quotedTo, bool whole = true) {
    // Starting from a fresh sample table each time keeps options set by an earlier call from
    // leaking into the next one.
    Tables t = SampleTable();
    t.payout_matrix_TO = quotedTo;
    // A "for 1" quote includes the returned stake, so it stands one higher than the same payout
    // quoted "to 1": 31 for 1 and 30 to 1 both net 30 per chip.
    t.hard_way = quotedTo ? 30 : 31;
    t.easy_way = quotedTo ? 15 : 16;
    t.payout_whole = whole;
    UseTable(t);
  }
};

using Rule = std::function<float(float b, int d1, int d2)>;

// The returned rule captures its arguments by value, so it can sit in a constant array after this
// call ends. The payout is computed when the rule is invoked, which lets the same row run against
// whichever table is current by then.
Rule HornOf(HornKind kind) {
  return [kind](float b, int d1, int d2) { return Horn_Calculations::Result(kind, b, d1, d2); };
}
Rule HopOn(int f1, int f2) {
  return [=](float b, int d1, int d2) { return Hop_Calculations::Result(f1, f2, b, d1, d2); };
}
// With `off` set, the bet is treated as not working, and the rows built that way expect 0 on a
// hard hit as well as on a seven.
Rule HardOn(int f1, int f2, bool off = false) {
  return [=](float b, int d1, int d2) { return HardBets_Calculations::Result(f1, f2, b, d1, d2, off); };
}

// One bet, one roll and the net result expected: a win counts without the returned stake, a loss
// is negative, and 0 means the roll leaves the bet undecided or, for the world bet on a seven,
// even. Multi-part bets net their losing parts: a horn of 4 on 1-1 wins 1 x 30 and loses the other
// 3, giving 27, while a horn high 2 of 5 has two chips on the 2 and gives 2 x 30 - 3 = 57.
struct Case {
  const char *bet;
  Rule rule;
  float stake;
  int d1, d2;
  float result;
};

// Every row holds at hops of 30 and 15 whether quoted "to 1" or "for 1".
const Case kHopTableCases[] = {
    {"horn", HornOf(HornKind::Horn), 4, 1, 1, 27},
    {"horn", HornOf(HornKind::Horn), 4, 1, 2, 12},
    {"horn", HornOf(HornKind::Horn), 4, 6, 5, 12},
    {"horn", HornOf(HornKind::Horn), 4, 6, 6, 27},
    {"horn", HornOf(HornKind::Horn), 4, 3, 4, -4},
    {"horn", HornOf(HornKind::Horn), 4, 3, 3, -4},
    {"horn high 2", HornOf(HornKind::High2), 5, 1, 1, 57},
    {"horn high 2", HornOf(HornKind::High2), 5, 6, 6, 26},
    {"horn high 2", HornOf(HornKind::High2), 5, 1, 2, 11},
    {"horn high 3", HornOf(HornKind::High3), 5, 2, 1, 27},
    {"horn high 11", HornOf(HornKind::High11), 5, 5, 6, 27},
    {"horn high 12", HornOf(HornKind::High12), 5, 6, 6, 57},
    {"horn high 12", HornOf(HornKind::High12), 5, 1, 1, 26},
    {"world", HornOf(HornKind::World), 5, 3, 4, 0},
    {"world", HornOf(HornKind::World), 5, 1, 1, 26},
    {"world", HornOf(HornKind::World), 5, 4, 4, -5},
    {"three-way", ThreeWayCraps_Calculations::Result, 3, 1, 1, 28},
    {"three-way", ThreeWayCraps_Calculations::Result, 3, 6, 6, 28},
    {"three-way", ThreeWayCraps_Calculations::Result, 3, 1, 2, 13},
    {"three-way", ThreeWayCraps_Calculations::Result, 4, 1, 1, 28},
    {"three-way", ThreeWayCraps_Calculations::Result, 4, 2, 1, 13},
    {"three-way", ThreeWayCraps_Calculations::Result, 3, 5, 6, -3},
    {"hop 1-4", HopOn(1, 4), 5, 2, 3, -5},
    {"hop 1-4", HopOn(1, 4), 5, 4, 1, 75},
    {"hop 1-4", HopOn(1, 4), 5, 6, 6, -5},
    {"hop 3-3", HopOn(3, 3), 2, 3, 3, 60},
    {"hop 3-3", HopOn(3, 3), 2, 2, 4, -2},
    {"hop 3-3", HopOn(3, 3), 0, 3, 3, 0},
};

TEST_F(PropositionPayoutsTest, HornThreeWayAndHopsFollowTheTablesHopPayoutsToOrFor) {
  // Both quotes must give identical results for every row, so a rule that skips the conversion
  // from "for 1" fails on the second pass, for example by paying 62 instead of 60 on a hop 3-3 of
  // 2.
  for (bool quotedTo : {true, false}) {
    UseHops(quotedTo);
    for (const Case &c : kHopTableCases)
      EXPECT_NEAR(c.rule(c.stake, c.d1, c.d2), c.result, 1e-4)
          << c.bet << " of " << c.stake << " on " << c.d1 << "-" << c.d2 << (quotedTo ? ", to 1" : ", for 1");
    // The second argument picks the payout: 1 takes the hard one (2 x 30), 0 the easy one (2 x
    // 15). A negative stake wins nothing.
    EXPECT_FLOAT_EQ(Hop_Calculations::Get_WinValue(2, 1), 60);
    EXPECT_FLOAT_EQ(Hop_Calculations::Get_WinValue(2, 0), 30);
    EXPECT_FLOAT_EQ(Hop_Calculations::Get_WinValue(-2, 1), 0);
  }
}

TEST_F(PropositionPayoutsTest, FieldAndOneRollBets) {
  // The C&E rows split the stake in halves: of 2 chips, one wins 7 on craps or 15 on eleven and
  // the other is lost, giving 6 and 14.
  const Case cases[] = {
      {"field", Field_Calculations::Result, 5, 1, 1, 10},
      {"field", Field_Calculations::Result, 5, 6, 6, 15},
      {"field", Field_Calculations::Result, 5, 4, 5, 5},
      {"field", Field_Calculations::Result, 5, 1, 2, 5},
      {"field", Field_Calculations::Result, 5, 5, 6, 5},
      {"field", Field_Calculations::Result, 5, 3, 4, -5},
      {"field", Field_Calculations::Result, 5, 4, 4, -5},
      {"field", Field_Calculations::Result, 0, 1, 1, 0},
      {"any seven", AnySeven_Calculations::Result, 5, 6, 1, 20},
      {"any seven", AnySeven_Calculations::Result, 5, 1, 1, -5},
      {"any craps", AnyCraps_Calculations::Result, 2, 1, 2, 14},
      {"any craps", AnyCraps_Calculations::Result, 2, 6, 6, 14},
      {"any craps", AnyCraps_Calculations::Result, 2, 5, 6, -2},
      {"C&E", CE_Calculations::Result, 2, 1, 1, 6},
      {"C&E", CE_Calculations::Result, 2, 5, 6, 14},
      {"C&E", CE_Calculations::Result, 2, 3, 4, -2},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(c.rule(c.stake, c.d1, c.d2), c.result, 1e-4)
        << c.bet << " of " << c.stake << " on " << c.d1 << "-" << c.d2;
  // The table is edited in place, with no second UseTable, so these lines also require the field
  // rule to read its multipliers at the moment of the call.
  Table().field_amount_twelve = 2;
  EXPECT_FLOAT_EQ(Field_Calculations::Result(5, 6, 6), 10) << "a field that doubles the 12";
  Table().field_amount_two = -3;
  Table().field_amount_twelve = INT_MIN;
  EXPECT_FLOAT_EQ(Field_Calculations::Result(5, 1, 1), 0) << "a negative multiplier wins nothing";
  EXPECT_FLOAT_EQ(Field_Calculations::Result(5, 6, 6), 0) << "a negative multiplier wins nothing";
}

TEST_F(PropositionPayoutsTest, HardwaysWinHardLoseEasyOrSevenAndIdleWhenOff) {
  // A hardway has three outcomes while it works: its pair wins (9 to 1 on the 6 and 8, 7 to 1 on
  // the 4 and 10), the same total rolled easy or a seven loses, and any other roll leaves it
  // standing at 0.
  const Case cases[] = {
      {"hard 6", HardOn(3, 3), 5, 3, 3, 45},          {"hard 6", HardOn(3, 3), 5, 2, 4, -5},
      {"hard 6", HardOn(3, 3), 5, 5, 2, -5},          {"hard 6", HardOn(3, 3), 5, 4, 4, 0},
      {"hard 6", HardOn(3, 3), 5, 1, 2, 0},           {"hard 4", HardOn(2, 2), 5, 2, 2, 35},
      {"hard 10", HardOn(5, 5), 5, 5, 5, 35},         {"hard 8", HardOn(4, 4), 5, 4, 4, 45},
      {"hard 6 off", HardOn(3, 3, true), 5, 3, 4, 0}, {"hard 6 off", HardOn(3, 3, true), 5, 3, 3, 0},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(c.rule(c.stake, c.d1, c.d2), c.result, 1e-4) << c.bet << " on " << c.d1 << "-" << c.d2;
  // The second argument is the face of the pair, not the total: 4 pays 45 as the hard 8 does,
  // where a total of 4 would pay 35.
  EXPECT_FLOAT_EQ(HardBets_Calculations::Get_WinValue(5, 2), 35);
  EXPECT_FLOAT_EQ(HardBets_Calculations::Get_WinValue(5, 4), 45);
}

// Whole division would make a stake of 2 win nothing; an exact table pays a third of it to the cent.
TEST_F(PropositionPayoutsTest, ThreeWayPaysItsThirdsExactlyAtExactTables) {
  UseHops(true, /*whole=*/false);
  // One third of 2 wins 20 and the other two thirds lose 1.333, which leaves 18.667. The expected
  // 18.66 shows that the fraction of a cent is cut off, not rounded, and the tolerance is tight
  // enough to tell the two apart.
  EXPECT_NEAR(ThreeWayCraps_Calculations::Result(2, 1, 1), 18.66, 1e-4);
  EXPECT_NEAR(ThreeWayCraps_Calculations::Result(2, 1, 2), 8.66, 1e-4);
  EXPECT_NEAR(ThreeWayCraps_Calculations::Result(3, 6, 6), 28, 1e-4);
  EXPECT_NEAR(ThreeWayCraps_Calculations::Result(4, 1, 1), 37.33, 1e-4);
  EXPECT_NEAR(ThreeWayCraps_Calculations::Result(2, 3, 4), -2, 1e-4);
  UseHops(true, /*whole=*/true);
  // In whole chips 2 / 3 is 0, so each third is empty and the winning roll yields 0. By the same
  // division a stake of 4 plays as 3 in the table rows above, with 28 on 1-1.
  EXPECT_NEAR(ThreeWayCraps_Calculations::Result(2, 1, 1), 0, 1e-4);
}

TEST_F(PropositionPayoutsTest, RulesBookTheirSpotsOnTheBoard) {
  hub->FieldBar = Stake("field", 5);
  hub->AnySevenBar = Stake("seven", 5);
  hub->AnyCrapsBar = Stake("craps", 0);
  hub->HornBets = Stake("horn", 4);
  hub->WorldBets = Stake("world", 5);
  hub->ThreewayCraps = Stake("threeway", 3);
  ObjectDetails *hop = FacesSpot(1, 1, 2);
  ObjectDetails *emptyHop = FacesSpot(1, 2, 0);
  // The list mixes a live hop, one without a stake, a spot that names no faces and a null entry.
  // The last three must be passed over: booking the unnamed spot as lost would raise the losing
  // total below from 5 to 10.
  hub->HopBetsObjs = {hop, emptyHop, Stake("unnamed", 5), nullptr};
  ObjectDetails *hard4 = FacesSpot(2, 2, 5);
  ObjectDetails *hard6 = FacesSpot(3, 3, 5);
  SetOff(hard6);
  hub->TableHardWays2 = {hard4, hard6, nullptr};
  // A leftover result from before the roll shows that the rule writes 0 to an OFF hardway, and
  // does not merely skip it.
  hard6->BetResult = 99;

  // The roll has to come before the calculation functions, since they take no arguments and work
  // from the dice it sets.
  Roll(1, 1);
  Field_Calculations::Field_Calculation();
  AnySeven_Calculations::AnySeven_Calculation();
  AnyCraps_Calculations::AnyCraps_Calculation();
  CE_Calculations::ce_calculation();
  ThreeWayCraps_Calculations::ThreeWay_Calculation();
  Horn_Calculations::Horn_Calculation();
  Hop_Calculations::hop_calculation();
  HardBets_Calculations::HardBets_Calculation();
  EXPECT_FLOAT_EQ(hub->FieldBar->BetResult, 10);
  EXPECT_FLOAT_EQ(hub->AnySevenBar->BetResult, -5);
  EXPECT_FLOAT_EQ(hub->HornBets->BetResult, 27);
  EXPECT_FLOAT_EQ(hub->WorldBets->BetResult, 26);
  EXPECT_FLOAT_EQ(hub->ThreewayCraps->BetResult, 28);
  EXPECT_FLOAT_EQ(hop->BetResult, 60);
  // A total of 2 is neither a 4 nor a seven, so the hard 4 stays up undecided and adds to neither
  // total.
  EXPECT_FLOAT_EQ(hard4->BetResult, 0);
  EXPECT_FLOAT_EQ(hard6->BetResult, 0) << "an OFF hardway is booked 0";
  // The sum lists the field, horn, world, three-way and hop wins. The craps spot has no stake, so
  // the winning craps roll adds nothing for it.
  EXPECT_FLOAT_EQ(betsUtilities::betsCalculation::WinningAmount, 10 + 27 + 26 + 28 + 60);
  EXPECT_FLOAT_EQ(betsUtilities::betsCalculation::LosingAmount, 5);

  Roll(3, 4);
  HardBets_Calculations::HardBets_Calculation();
  Hop_Calculations::hop_calculation();
  Horn_Calculations::Horn_Calculation();
  EXPECT_FLOAT_EQ(hard4->BetResult, -5);
  EXPECT_FLOAT_EQ(hard6->BetResult, 0) << "an OFF hardway is booked 0 even on a seven";
  EXPECT_FLOAT_EQ(hop->BetResult, -2);
  // On a seven the world bet's seven part wins exactly what its other parts lose, so it comes out
  // even while the hop loses its stake.
  EXPECT_FLOAT_EQ(hub->WorldBets->BetResult, 0);
}

TEST_F(PropositionPayoutsTest, JoiningAnotherTableChangesTheHornPayoutsAtOnce) {
  hub->HornBets = Stake("horn", 4);
  hub->HornHigh2 = Stake("high2", 5);
  Roll(1, 1);
  Horn_Calculations::Horn_Calculation();
  EXPECT_FLOAT_EQ(hub->HornBets->BetResult, 27);
  EXPECT_FLOAT_EQ(hub->HornHigh2->BetResult, 57);

  Tables other = SampleTable();
  other.id = "t2";
  other.hard_way = 20;
  other.payout_matrix_TO = false; // 19 to 1
  // The dice stay at 1-1 and only the table changes, so the new figures can come only from its
  // payouts: 20 for 1 nets 19, giving 1 x 19 - 3 = 16 on the horn and 2 x 19 - 3 = 35 on the horn
  // high 2. A payout kept from the first table would repeat 27 and 57.
  UseTable(other);
  Horn_Calculations::Horn_Calculation();
  EXPECT_FLOAT_EQ(hub->HornBets->BetResult, 4 * 0.25f * 19 - 3);
  EXPECT_FLOAT_EQ(hub->HornHigh2->BetResult, 5 * 0.4f * 19 - 3);
  EXPECT_FLOAT_EQ(Horn_Calculations::Result(HornKind::Horn, 4, 6, 6), 16);
}

TEST_F(PropositionPayoutsTest, NothingIsBookedWithoutATableDiceOrHub) {
  hub->FieldBar = Stake("field", 5);
  hub->HornBets = Stake("horn", 4);
  hub->TableHardWays2 = {FacesSpot(2, 2, 5)};
  Roll(1, 1);
  // The stakes and dice stay in place, so the missing table is the one reason left for booking
  // nothing.
  hub->CurrentTableDetail.reset();
  Field_Calculations::Field_Calculation();
  Horn_Calculations::Horn_Calculation();
  HardBets_Calculations::HardBets_Calculation();
  EXPECT_FLOAT_EQ(betsUtilities::betsCalculation::WinningAmount, 0);
  EXPECT_FLOAT_EQ(betsUtilities::betsCalculation::LosingAmount, 0);
  EXPECT_FLOAT_EQ(Hop_Calculations::Get_WinValue(5, 1), 0) << "no table, no hop payout";

  UseTable(SampleTable());
  // The hub pointer is global, so it is saved here and restored before the expectation; nothing
  // between the two can leave the test early and strand later code with a null hub.
  UIManager *saved = UIManager::ins;
  UIManager::ins = nullptr;
  Field_Calculations::Field_Calculation();
  Hop_Calculations::hop_calculation();
  HardBets_Calculations::HardBets_Calculation();
  UIManager::ins = saved;
  EXPECT_FLOAT_EQ(betsUtilities::betsCalculation::WinningAmount, 0);
}

} // namespace

TEST_F(PropositionPayoutsTest, AMalformedForOnePayoutNeverTurnsAWinIntoALoss) {
  Tables broken = SampleTable();
  broken.payout_matrix_TO = false;
  // Turning "for 1" into "to 1" takes one off: a payout of 0 would become -1 and book a winning
  // hop of 2 as -2, and INT_MIN minus one would overflow an int. Both must end at 0, on the hard
  // and the easy hop alike.
  for (int payout : {0, INT_MIN}) {
    broken.hard_way = payout;
    broken.easy_way = payout;
    UseTable(broken);
    EXPECT_FLOAT_EQ(Hop_Calculations::Result(3, 3, 2, 3, 3), 0) << payout;
    EXPECT_FLOAT_EQ(Hop_Calculations::Result(1, 4, 2, 4, 1), 0) << payout;
  }
}

// A server roll with a die that is no face (0, 7, the int extremes) is no roll: no one-roll bet wins
// or loses on it, whatever its total happens to be.
TEST_F(PropositionPayoutsTest, ADieThatIsNoFaceDecidesNoOneRollBet) {
  // Most of these dice add up to a total that would decide the bet: 0 and 2 make a field 2, 4 and
  // 7 an eleven, 7 and -1 a six. Testing the sum alone is therefore not enough, and adding two
  // INT_MAX dice would overflow. The last two rows turn it round: the dice are real, but the bet
  // names faces that do not exist.
  const Case cases[] = {
      {"field", Field_Calculations::Result, 5, 0, 2, 0},
      {"any seven", AnySeven_Calculations::Result, 5, 0, 7, 0},
      {"any craps", AnyCraps_Calculations::Result, 5, -1, 3, 0},
      {"C&E", CE_Calculations::Result, 5, 4, 7, 0},
      {"three-way", ThreeWayCraps_Calculations::Result, 3, 8, -6, 0},
      {"horn", HornOf(HornKind::Horn), 4, 0, 3, 0},
      {"world", HornOf(HornKind::World), 5, INT_MAX, INT_MAX, 0},
      {"hop 1-1", HopOn(1, 1), 5, INT_MIN, INT_MIN, 0},
      {"hard 6", HardOn(3, 3), 5, 7, -1, 0},
      {"hop on no faces", HopOn(0, 2), 5, 1, 1, 0},
      {"hardway on no faces", HardOn(7, -1), 5, 3, 3, 0},
  };
  for (const Case &c : cases)
    EXPECT_FLOAT_EQ(c.rule(c.stake, c.d1, c.d2), c.result) << c.bet << " on " << c.d1 << "-" << c.d2;

  hub->FieldBar = Stake("field", 5);
  // The same rule holds on the board: 0 and 2 total 2, which would win the field 10, yet the spot
  // and both running totals stay at 0.
  Roll(0, 2);
  Field_Calculations::Field_Calculation();
  EXPECT_FLOAT_EQ(hub->FieldBar->BetResult, 0);
  EXPECT_FLOAT_EQ(betsUtilities::betsCalculation::WinningAmount, 0);
  EXPECT_FLOAT_EQ(betsUtilities::betsCalculation::LosingAmount, 0);
}
