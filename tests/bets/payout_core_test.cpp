// The payout core: booking a result with the roll's totals and its list, the dealer-help offers, the
// exact-cent arithmetic, and the practice resolution's order and history rows.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "PayoutBoardFixture.h"
#include "bets/PayoutMath.h"

namespace {

using betsUtilities::betsCalculation;

// Adds nothing to the board fixture; it gives these tests a suite name of their own. The two
// suites written with plain TEST need no board.
class PayoutCoreTest : public PayoutBoardTest {};

// RatioToCents takes the stake, the units staked and the units paid, in that order, so {5, 6} is 6
// paid for 5.
TEST(PayoutMathTest, ExactRatiosNeverLoseACentToRounding) {
  // The odds and place ratios: every whole stake against the integer oracle of its cents.
  const int ratios[][2] = {{5, 6}, {6, 5}, {2, 3}, {3, 2}, {1, 2}, {2, 1},
                           {5, 9}, {5, 7}, {6, 7}, {1, 6}, {5, 25}};
  for (const auto &ratio : ratios) {
    for (int stake = 1; stake <= 2000; ++stake) {
      // Integer division cuts at the cent just as the payout must: 1 at 5 for 6 is 500 / 6 = 83
      // cents. Float arithmetic alone could land slightly under a whole cent and lose it, for
      // example in 7 at 6 for 5, which is exactly 840.
      const std::int64_t cents = std::int64_t{stake} * 100 * ratio[1] / ratio[0];
      ASSERT_EQ(std::llround(PayoutMath::RatioToCents(static_cast<float>(stake), ratio[0], ratio[1]) * 100.0),
                cents)
          << stake << " at " << ratio[1] << " for " << ratio[0];
    }
  }
  EXPECT_FLOAT_EQ(PayoutMath::RatioToCents(7.5f, 5, 6), 9.0f) << "a stake with cents";
  // 2.5 at 2 for 3 is 1.666..., cut to 1.66.
  EXPECT_FLOAT_EQ(PayoutMath::RatioToCents(2.5f, 3, 2), 1.66f);
  // Zero units staked would divide by zero, and a NaN stake would spread into the totals; both
  // give 0.
  EXPECT_EQ(PayoutMath::RatioToCents(10, 0, 6), 0) << "no ratio";
  EXPECT_EQ(PayoutMath::RatioToCents(NAN, 5, 6), 0);
}

// Follows one spot through several bookings in the same roll. BetResult is replaced each time, the
// totals only grow, and the roll's list holds the spot once however often it is booked.
TEST_F(PayoutCoreTest, BookingSetsTheResultAndTheRollTotalsAndListsStakedSpotsOnce) {
  BuildBoard(false);
  ClearBoard();
  ObjectDetails *spot = hub->FieldBar = Recorded("FIELD");
  spot->myChipValue() = 10;

  betsCalculation::UpdateResult(-10, spot);
  EXPECT_EQ(betsCalculation::LosingAmount, 10);
  EXPECT_EQ(betsCalculation::WinningAmount, 0);
  EXPECT_EQ(spot->BetResult, -10);

  // This 0 overwrites the -10 on the spot, but the 10 already counted as lost stays in the total.
  betsCalculation::UpdateResult(0, spot);
  EXPECT_EQ(betsCalculation::LosingAmount, 10) << "no decision raises nothing";
  EXPECT_EQ(betsCalculation::WinningAmount, 0);
  EXPECT_EQ(spot->BetResult, 0);
  EXPECT_EQ(dice->RollResults, std::vector<ObjectDetails *>{spot}) << "each spot once";

  ObjectDetails *empty = hub->PassLineBar;
  betsCalculation::UpdateResult(0, empty);
  EXPECT_EQ(dice->RollResults.size(), 1u) << "a spot without stake is not listed";
  betsCalculation::UpdateResult(5, nullptr); // a missing spot books nothing
  EXPECT_EQ(betsCalculation::WinningAmount, 0);

  // The list is read after one frame, when the destroyed spot must be gone, so that no reader
  // follows a dead pointer.
  platform::Destroy(spot->gameObject());
  world.Frame();
  EXPECT_TRUE(dice->RollResults.empty()) << "a destroyed spot leaves the roll's list";
}

// GetWinObjectDetail chooses the kind of offer from the start of the bet's name, and a line bet
// has none. The amount drops its cents: 19.99 is offered as 19. Amounts that do not fit an int,
// such as 3e9, infinity and NaN, make no offer. The limit of 100 stops the hardway offer only in
// the form that takes the result as an argument: there, stakes of 99 still get one and stakes of
// 100 do not.
TEST_F(PayoutCoreTest, WinOffersFollowTheSpotNameAndShowTheWholeAmount) {
  BuildBoard(false);
  ObjectDetails *hardA = Recorded("HARD 6");
  ObjectDetails *hardB = Recorded("HARD 8");
  hub->TableHardWays2 = {hardA, hardB};
  ObjectDetails *place = Recorded("PLACE 6");
  ObjectDetails *buy = Recorded("BUY 4");
  ObjectDetails *hop = Recorded("HOP 1-2");
  struct Case {
    ObjectDetails *spot;
    float result;
    bool server;
    int hardStakes; // on both hardway spots; the table's hop limit is 100
    const char *offers;
    int amount;
  } cases[] = {
      {place, 7.5f, false, 0, "place", 7}, {buy, 19.99f, false, 0, "buy", 19},
      {hop, 150, false, 0, "hop", 150},    {hardA, 90, false, 100, "hard", 90},
      {hardA, 90, true, 100, "", 0},       {hardA, 90, true, 99, "hard", 90},
      {place, 14, true, 0, "place", 14},   {hub->PassLineBar, 10, false, 0, "", 0},
      {place, INFINITY, true, 0, "", 0},   {place, NAN, true, 0, "", 0},
      {buy, 3e9f, true, 0, "", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.spot->BetName + (c.server ? " (server)" : ""));
    ClearBoard();
    hardA->myChipValue() = hardB->myChipValue() = c.hardStakes;
    // The form with one argument has no other source for the win than the spot, so the result must
    // be stored before the call.
    c.spot->BetResult = c.result;
    if (c.server)
      betsCalculation::GetWinObjectDetail(c.spot, c.result);
    else
      betsCalculation::GetWinObjectDetail(c.spot);
    EXPECT_EQ(panels->Kinds(), c.offers);
    if (!panels->offers.empty()) {
      EXPECT_EQ(panels->offers[0].spot, c.spot);
      EXPECT_EQ(panels->offers[0].amount, c.amount);
    }
  }

  // Booking makes the offers only while the controller allows them.
  ClearBoard();
  place->myChipValue() = 10;
  betsCalculation::UpdateResult(14, place);
  EXPECT_EQ(panels->Kinds(), "place");
  ClearBoard();
  place->myChipValue() = 10;
  panels->AllowWinBet = false;
  // The switch holds back the offer only; the win of 14 must still be booked.
  betsCalculation::UpdateResult(14, place);
  EXPECT_EQ(panels->Kinds(), "");
  EXPECT_EQ(place->BetResult, 14);
}

// Both line bets are staked in each case, so the offers show which side the roll favours. A number
// that becomes a point offers odds to both sides, or to pass alone at a crapless table. The barred
// 12 offers nothing, since pass loses and don't pass pushes.
TEST_F(PayoutCoreTest, ComeOutOffersOfTheLineBets) {
  BuildBoard(false);
  struct Case {
    const char *what;
    TableKind kind;
    int die1, die2;
    const char *offers;
  } cases[] = {
      {"7", {}, 3, 4, "pass win"},
      {"11", {}, 5, 6, "pass win"},
      {"11 crapless", {.crapless = true}, 5, 6, "pass odds"},
      {"6", {}, 2, 4, "pass odds, dp odds"},
      {"3", {}, 1, 2, "dp win"},
      {"12", {}, 6, 6, "dp win"},
      {"12 with bar 12", {.barTwelve = true}, 6, 6, ""},
      {"2 with bar 12", {.barTwelve = true}, 1, 1, "dp win"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    UseTable(c.kind);
    ClearBoard();
    SetPuck(0);
    Roll(c.die1, c.die2);
    hub->PassLineBar->myChipValue() = 10;
    hub->DontPassLineBar->myChipValue() = 10;
    betsCalculation::CheckInPuckDPP(hub->PassLineBar, hub->DontPassLineBar);
    EXPECT_EQ(panels->Kinds(), c.offers);
    // The kind's prefix tells which bar must be behind the offer; one tied to the other bar would
    // raise the wrong bet.
    for (const auto &offer : panels->offers)
      EXPECT_EQ(offer.spot, offer.kind.starts_with("pass") ? hub->PassLineBar : hub->DontPassLineBar);
  }
  // With a point up, the seven that offered a pass win above must offer nothing.
  ClearBoard();
  SetPuck(6);
  Roll(3, 4);
  hub->PassLineBar->myChipValue() = 10;
  betsCalculation::CheckInPuckDPP(hub->PassLineBar, hub->DontPassLineBar);
  EXPECT_EQ(panels->Kinds(), "") << "only on a come-out roll";
  // Two missing bars must simply be passed over.
  betsCalculation::CheckInPuckDPP(nullptr, nullptr);
}

// Settles a whole board with one call. The 2-4 makes the point of 6 and also the come bet on the
// 6, while the come bar's chips travel to that same box, so the order of the rules matters.
TEST_F(PayoutCoreTest, PracticeResolutionSettlesInOrderAndWritesTheHistoryRows) {
  BuildBoard(false);
  UseTable({});
  ClearBoard();
  SetPuck(6);
  Roll(2, 4);
  // The history rows are written under this player entry, which is put in place before the
  // resolution.
  dice->LastHistoryAPI = {{"Guest", {}}};
  ObjectDetails *come6 = BoxSpot(6, BoardData::Come);
  ObjectDetails *come6Odds = BoxSpot(6, BoardData::ComeOdds);
  ObjectDetails *dc6Odds = BoxSpot(6, BoardData::DontComeOdds);
  come6->myChipValue() = 10;
  come6Odds->myChipValue() = 5;
  dc6Odds->myChipValue() = 12;
  // Off odds are booked with 0 and so appear in the roll's list, but they get no history row.
  dc6Odds->Status_Controller.Set_BetStatus(Bet_Status::OFF);
  hub->ComeBar->myChipValue() = 15;
  hub->DontPassLineBar->myChipValue() = 20;
  hub->PassLineBar->myChipValue() = 10;
  // A contracted line bet settles like any other; the status only has to show up in its history
  // row.
  hub->PassLineBar->Status_Controller.Set_BetStatus(Bet_Status::Contracted);
  hub->PassLineOdds->myChipValue() = 10;

  payouts->GetCommonPayOut();

  const std::vector<ObjectDetails *> order = {
      come6, come6Odds, hub->ComeBar, hub->DontPassLineBar, dc6Odds, hub->PassLineBar, hub->PassLineOdds};
  EXPECT_EQ(dice->RollResults, order)
      << "the come bet on the 6 settles before the come bar travels there; the line bets last";
  EXPECT_EQ(TravelBox(false), 2);
  EXPECT_EQ(betsCalculation::WinningAmount, 10 + 6 + 10 + 12);
  EXPECT_EQ(betsCalculation::LosingAmount, 20);

  // Holds just the compared fields, with a default == so that the whole list can be checked in one
  // go.
  struct Row {
    std::string type;
    float amount, bet_amount;
    bool is_contracted;
    bool operator==(const Row &) const = default;
  };
  std::vector<Row> rows;
  for (const auto &row : dice->LastHistoryAPI.at("Guest").bet_result) {
    EXPECT_TRUE(row.result.empty());
    rows.push_back({row.type, row.amount, row.bet_amount, row.is_contracted});
  }
  // The come bar has a row although it won nothing: its amount is 0 and its bet 15. The order
  // differs from the settling order above, so neither list can stand in for the other.
  const std::vector<Row> expected = {
      {"PASSLINE", 10, 10, true}, {"PASS ODDS", 12, 10, false}, {"DON'T PASS", -20, 20, false},
      {"COME", 0, 15, false},     {"COME 6", 10, 10, false},    {"COME 6 ODDS", 6, 5, false},
  };
  EXPECT_EQ(rows, expected) << "in the dice state's spot order, the off odds left out";
}

// A seven with a point would decide each of these don't bets if its rule ran. They carry stakes on
// purpose, so a result still at the marker shows that the rules were left out, not that there was
// nothing to book.
TEST_F(PayoutCoreTest, CraplessPracticeResolutionRunsNoDontRule) {
  BuildBoard(true);
  UseTable({.crapless = true});
  ClearBoard();
  SetPuck(6);
  Roll(3, 4);
  std::vector<ObjectDetails *> dont = {hub->DontPassLineBar, hub->DontPasslineOdds, hub->DontComeBar,
                                       BoxSpot(6, BoardData::DontCome), BoxSpot(6, BoardData::DontComeOdds)};
  for (auto *spot : dont)
    spot->myChipValue() = 10;
  hub->PassLineBar->myChipValue() = 10;
  payouts->GetCommonPayOut();
  for (auto *spot : dont)
    EXPECT_EQ(spot->BetResult, kUnbooked) << spot->BetName;
  // Shows that the resolution did run, so the unbooked spots above mean something.
  EXPECT_EQ(hub->PassLineBar->BetResult, -10);
}

TEST(PayoutSceneTest, AResolutionWithoutATableSceneBooksNothingAndDoesNotCrash) {
  TestWorld world;
  // The totals are static and may hold amounts from an earlier test. No fixture clears them here,
  // so this line must.
  betsCalculation::WinningAmount = betsCalculation::LosingAmount = 0;
  auto *payouts = world.scene().CreateObject("payouts")->AddComponent<CommonPayouts>();
  payouts->GetCommonPayOut();
  betsCalculation::CheckInPuckDPP(nullptr, nullptr);
  betsCalculation::GetbetsObjectDetail(nullptr);
  betsCalculation::GetWinObjectDetail(nullptr, 5);
  EXPECT_EQ(betsCalculation::WinningAmount, 0);
  EXPECT_EQ(betsCalculation::LosingAmount, 0);
}

} // namespace
