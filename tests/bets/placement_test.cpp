// Chip placement: increments, the rack, buy and lay commission on both commission options, partial
// removals, the 6-and-8 rule, OFF bets, and the gate. After every move the chips on the table are the
// spots' totals and the rack is what the bankroll leaves.

#include <gtest/gtest.h>

#include <limits>

#include "BetBoardFixture.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BetsStatus_Scriptable_Basic_Puck.h"

namespace {

using From = Bet_Modifier_From;

class PlacementTest : public BetBoardTest {
protected:
  ObjectDetails *Buy(Board_ID id = Board_ID::Four) {
    return Spot<BetsStatus_Scriptable_Basic_Puck_Buy>("BUY " + std::to_string(static_cast<int>(id)), id);
  }
  ObjectDetails *Lay(Board_ID id = Board_ID::Four) {
    return Spot<BetsStatus_Scriptable_Basic_Puck_Lay>("LAY " + std::to_string(static_cast<int>(id)), id);
  }
  bool Add(ObjectDetails *spot, int chip, From from = From::User) {
    return MinMax::AddAmountChip(spot, chip, from, true, true, false, false);
  }
  bool Remove(ObjectDetails *spot, int chip, From from = From::User) {
    return MinMax::RemoveAmountChip(spot, chip, from, true, true, false);
  }
};

TEST_F(PlacementTest, PropositionStakesStayWholeMultiplesOfTheirUnits) {
  struct Case {
    int bankroll, chip, placed;
  };
  for (const Case c : {Case{100, 5, 8}, Case{6, 5, 4}, Case{100, 1, 4}}) {
    stats->SetBankroll(static_cast<float>(c.bankroll));
    auto *horn = Spot<BetsStatus_Basic_Horn>("HORN BET");
    ASSERT_TRUE(Add(horn, c.chip));
    EXPECT_EQ(horn->myChipValueWithoutVig, c.placed) << "bankroll " << c.bankroll << " chip " << c.chip;
    ExpectMoneyConsistent();
    horn->SetCurrentbetValue();
  }
  auto *horn = Spot<BetsStatus_Basic_Horn>("HORN BET");
  MinMax::DirectlySetChipToIt(horn, 12, From::Server);
  Remove(horn, 5);
  EXPECT_EQ(horn->myChipValueWithoutVig, 4) << "8 comes off so that 4 stays";
  ExpectMoneyConsistent();
}

// The rack pays the stake and, when the commission is paid up front, the commission too.
TEST_F(PlacementTest, BuyAndLayCommissionOnBothOptions) {
  struct Case {
    const char *what;
    bool lay, upFront;
    std::vector<int> chips;
    int stake, commission, rack;
  };
  const Case cases[] = {
      {"buy up front", false, true, {20}, 20, 1, 979},
      {"buy up front, added to", false, true, {20, 25}, 45, 2, 953},
      {"buy on win", false, false, {20, 25}, 45, 0, 955},
      {"lay 4 up front", true, true, {40}, 40, 1, 959},
      {"lay 4 up front, added to", true, true, {40, 40}, 80, 2, 918},
      {"lay 4 on win", true, false, {40}, 40, 0, 960},
  };
  for (const auto &c : cases) {
    Tables table = SampleTable();
    table.vig_buy_before = c.upFront;
    table.vig_lay_before = c.upFront;
    SetTable(table);
    auto *spot = c.lay ? Lay() : Buy();
    for (int chip : c.chips)
      ASSERT_TRUE(Add(spot, chip)) << c.what;
    EXPECT_EQ(spot->myChipValueWithoutVig, c.stake) << c.what;
    EXPECT_EQ(spot->VigValue, c.commission) << c.what;
    EXPECT_EQ(Rack(), c.rack) << c.what;
    ExpectMoneyConsistent(c.what);
    spot->SetCurrentbetValue();
    ExpectMoneyConsistent(c.what);
  }
}

// A partial removal gives back exactly the commission the removed chips carried: what stays on the
// spot keeps the commission of its own stake.
TEST_F(PlacementTest, PartialRemovalGivesBackTheCommissionOfTheRemovedChips) {
  struct Case {
    const char *what;
    bool lay;
    int placed, removed;
    int stake, commission, returned;
  };
  const Case cases[] = {
      {"buy 45 less 25", false, 45, 25, 20, 1, 26},
      {"buy 40 less 5", false, 40, 5, 35, 1, 6},
      {"buy 20 less 5 keeps its one chip", false, 20, 5, 15, 1, 5},
      {"lay 30 less 10 keeps its one chip", true, 30, 10, 20, 1, 10},
      {"lay 80 less 40", true, 80, 40, 40, 1, 41},
  };
  for (const auto &c : cases) {
    Tables table = SampleTable();
    table.vig_buy_before = table.vig_lay_before = true;
    table.buylay_min = true; // minimum 5 on buys and 10 on lays of four, so small stakes stay up
    SetTable(table);
    auto *spot = c.lay ? Lay() : Buy();
    ASSERT_TRUE(Add(spot, c.placed)) << c.what;
    const int rackBefore = Rack();
    ASSERT_TRUE(Remove(spot, c.removed)) << c.what;
    EXPECT_EQ(spot->myChipValueWithoutVig, c.stake) << c.what;
    EXPECT_EQ(spot->VigValue, c.commission) << c.what;
    EXPECT_EQ(Rack() - rackBefore, c.returned) << c.what;
    ExpectMoneyConsistent(c.what);
    spot->SetCurrentbetValue();
  }
}

TEST_F(PlacementTest, RemovalBelowTheMinimumTakesTheWholeBetDownWithItsCommission) {
  Tables table = SampleTable();
  table.vig_buy_before = true;
  SetTable(table);
  auto *buy = Buy();
  ASSERT_TRUE(Add(buy, 25));
  ASSERT_EQ(OnTable(), 26);
  Remove(buy, 10); // 15 would be under the minimum of 20
  EXPECT_EQ(buy->myChipValueWithoutVig, 0);
  EXPECT_EQ(buy->VigValue, 0);
  EXPECT_FALSE(buy->ParentObj->activeSelf());
  EXPECT_EQ(Rack(), 1000);
  ExpectMoneyConsistent();
}

// Stake and commission together never take more than the rack holds: the stake gives way, and a
// stake that would fall under the minimum is refused. A small stake already pays its one chip of
// commission, so a rack that pays the rest in full takes the whole chip.
TEST_F(PlacementTest, CommissionNeverTakesMoreThanTheRack) {
  struct Case {
    const char *what;
    bool lay, buylayMin;
    int bankroll, chip;
    bool placed;
    int stake, commission;
    int held = 0; // the stake already on the spot, paid from the bankroll
  };
  const Case cases[] = {
      {"buy 20 from a rack of 20", false, false, 20, 20, false, 0, 0},
      {"buy 20 from a rack of 21", false, false, 21, 20, true, 20, 1},
      {"buy 20 from a rack of 20, minimum 5", false, true, 20, 20, true, 19, 1},
      {"lay 40 from a rack of 40", true, false, 40, 40, false, 0, 0},
      {"lay 40 from a rack of 40, minimum 10", true, true, 40, 40, true, 39, 1},
      {"lay 100 from a rack of 50, minimum 10", true, true, 50, 100, true, 49, 1},
      {"25 onto a buy of 2 from a rack of 25", false, true, 28, 25, true, 27, 1, 2},
      {"45 onto a buy of 2 from a rack of 45", false, true, 48, 45, true, 46, 2, 2},
  };
  for (const auto &c : cases) {
    Tables table = SampleTable();
    table.vig_buy_before = table.vig_lay_before = true;
    table.buylay_min = c.buylayMin;
    SetTable(table);
    stats->SetBankroll(static_cast<float>(c.bankroll));
    auto *spot = c.lay ? Lay() : Buy();
    if (c.held > 0) {
      ASSERT_TRUE(Add(spot, c.held)) << c.what;
    }
    EXPECT_EQ(Add(spot, c.chip), c.placed) << c.what;
    EXPECT_EQ(spot->myChipValueWithoutVig, c.stake) << c.what;
    EXPECT_EQ(spot->VigValue, c.commission) << c.what;
    EXPECT_LE(OnTable(), c.bankroll) << c.what;
    ExpectMoneyConsistent(c.what);
    spot->SetCurrentbetValue();
  }
}

TEST_F(PlacementTest, AnEmptyRackPlaysTheRackOutNotice) {
  stats->SetBankroll(0);
  auto *field = Spot<BetsStatus_Basic_Field>("FIELD");
  EXPECT_FALSE(Add(field, 5));
  EXPECT_EQ(controller.rackOuts, 1);
  EXPECT_EQ(field->myChipValueWithoutVig, 0);
}

TEST_F(PlacementTest, SixAndEightAreTappedInUnitsOfSix) {
  hub->Sixand8Lock = true;
  auto *six = Spot<BetsStatus_Scriptable_Basic_Place>("PLACE 6", Board_ID::Six);
  ASSERT_TRUE(MinMax::PlaceBet(rules, six, 5, From::User, true, false));
  EXPECT_EQ(six->myChipValueWithoutVig, 6);
  auto *eight = Spot<BetsStatus_Scriptable_Basic_Place>("PLACE 8", Board_ID::Eight);
  ASSERT_TRUE(MinMax::PlaceBet(rules, eight, 1, From::User, true, false));
  EXPECT_EQ(eight->myChipValueWithoutVig, 5) << "a chip of one is raised to the plain minimum";
  ExpectMoneyConsistent();
}

TEST_F(PlacementTest, TapOnAnOffBetTurnsItOnAndAddsChipsOnlyWhenEmpty) {
  auto *withChips = Spot<BetsStatus_Scriptable_Basic_Place>("PLACE 5", Board_ID::Five);
  MinMax::DirectlySetChipToIt(withChips, 10, From::Server);
  withChips->Status_Controller.Set_BetStatus(Bet_Status::OFF);
  ASSERT_TRUE(MinMax::PlaceBet(rules, withChips, 5, From::User, true, false));
  EXPECT_EQ(withChips->Status_Controller.Get_Status(), Bet_Status::ON);
  EXPECT_EQ(withChips->myChipValueWithoutVig, 10);

  auto *empty = Spot<BetsStatus_Scriptable_Basic_Place>("PLACE 9", Board_ID::Nine);
  empty->Status_Controller.Set_BetStatus(Bet_Status::OFF);
  ASSERT_TRUE(MinMax::PlaceBet(rules, empty, 5, From::User, true, false));
  EXPECT_EQ(empty->Status_Controller.Get_Status(), Bet_Status::ON);
  EXPECT_EQ(empty->myChipValueWithoutVig, 5);
  ExpectMoneyConsistent();
}

TEST_F(PlacementTest, TheGamesFirstChipsOnAPuckBetMakeItWork) {
  auto *hard = Spot<BetsStatus_Scriptable_Basic_Hardways_Puck>("HARD 2-2", Board_ID::HardWays);
  hard->Status_Controller.Set_BetStatus(Bet_Status::OFF);
  ASSERT_TRUE(Add(hard, 5, From::Game));
  EXPECT_EQ(hard->Status_Controller.Get_Status(), Bet_Status::ON);
}

TEST_F(PlacementTest, RemoveBetsSwitchMakesTapsTakeChipsOff) {
  auto *field = Spot<BetsStatus_Basic_Field>("FIELD");
  MinMax::PlaceBet(rules, field, 25, From::User, true, false);
  rules->SetRemoveBets(true);
  ASSERT_TRUE(MinMax::PlaceBet(rules, field, 5, From::User, true, false));
  EXPECT_EQ(field->myChipValueWithoutVig, 20);
  ExpectMoneyConsistent();
  EXPECT_EQ(sounds->played.back(), "RemoveChips");

  field->SetCurrentbetValue();
  sounds->played.clear();
  MinMax::PlaceBet(rules, field, 5, From::User, true, false);
  EXPECT_EQ(sounds->played, std::vector<std::string>{"DecreaseWithoutChips"}) << "nothing to take off";
}

// Betting closed refuses the player's own changes, still reporting the attempt; the server's and the
// game's changes go through.
TEST_F(PlacementTest, GateRefusesThePlayerWhileBettingIsClosed) {
  auto *blocker = platform::ui::CreateUIObject(world.scene(), "blocker");
  blocker->SetActive(false);
  gate->betsBlockerUI = blocker;
  auto *field = Spot<BetsStatus_Basic_Field>("FIELD");
  gate->SetGameToNotAllowUserBets();
  EXPECT_TRUE(blocker->activeSelf());
  game->requests.clear();

  EXPECT_FALSE(MinMax::PlaceBet(rules, field, 5, From::User, true, false));
  EXPECT_FALSE(MinMax::PlaceBet(rules, field, 5, From::Game, true, false)) << "a tap is the player's";
  EXPECT_FALSE(Add(field, 5));
  EXPECT_FALSE(Remove(field, 5));
  EXPECT_EQ(field->myChipValueWithoutVig, 0);
  EXPECT_EQ(game->requests, std::vector<UserRequest>(4, UserRequest::ClickedOnBets));

  EXPECT_TRUE(Add(field, 10, From::Server));
  EXPECT_TRUE(Add(field, 5, From::Game));
  EXPECT_EQ(field->myChipValueWithoutVig, 15);
  ExpectMoneyConsistent();

  gate->SetGameToAllowUserBets();
  EXPECT_FALSE(blocker->activeSelf());
  EXPECT_TRUE(MinMax::PlaceBet(rules, field, 5, From::User, true, false));
  EXPECT_EQ(field->myChipValueWithoutVig, 20);
}

TEST_F(PlacementTest, TheGroupAdminsStickCallsFollowTheGate) {
  auto *settings = world.scene().CreateObject("settings")->AddComponent<InGame_GameSettings>();
  hub->gameSettings = settings;
  game->userStatus = UserStatus::Admin_Group;
  gate->SetGameToNotAllowUserBets();
  EXPECT_FALSE(settings->StickCallsInteractive());
  gate->SetGameToAllowUserBets();
  EXPECT_TRUE(settings->StickCallsInteractive());
}

// Outside figures far out of range (a table record, a server stake) are held to a billion chips,
// so nothing overflows and the board stays consistent.
TEST_F(PlacementTest, FiguresOutOfRangeStayWithinTheBoardsBounds) {
  Tables table = SampleTable();
  table.bet_max = std::numeric_limits<int>::max();
  table.xOdds68 = std::numeric_limits<int>::max();
  table.max_odds = std::numeric_limits<int>::max();
  SetTable(table);
  auto *six = Spot<BetsStatus_Scriptable_Basic_Place>("PLACE 6", Board_ID::Six);
  EXPECT_EQ(MinMax::GetMaximumBet(six), 1'000'000'000);
  stats->SetBankroll(5e9f);
  EXPECT_TRUE(Add(six, std::numeric_limits<int>::max(), From::Server));
  EXPECT_EQ(six->myChipValueWithoutVig, 1'000'000'000);
  ExpectMoneyConsistent();
  MinMax::DirectlySetChipToIt(six, std::numeric_limits<int>::min(), From::Server);
  EXPECT_EQ(six->myChipValueWithoutVig, 0);
  ExpectMoneyConsistent();

  table = SampleTable();
  table.max_hops = std::numeric_limits<int>::max();
  table.bet_min = std::numeric_limits<int>::min();
  SetTable(table);
  stats->SetBankroll(1000);
  auto *horn = Spot<BetsStatus_Basic_Horn>("HORN BET");
  EXPECT_EQ(MinMax::GetMaximumBet(horn), 1'000'000'000) << "four units times the hop limit";
  auto *field = Spot<BetsStatus_Basic_Field>("FIELD");
  MinMax::PlaceBet(rules, field, 5, From::User, false, false);
  MinMax::PlaceBet(rules, field, 5, From::User, false, false);
  EXPECT_EQ(field->myChipValueWithoutVig, 10) << "a minimum far below zero asks for nothing more";
  ExpectMoneyConsistent();
}

// A bankroll past the chip bound let three spots of a billion each overflow the count of the table.
TEST_F(PlacementTest, TheWholeTableStaysWithinTheBoardsBound) {
  Tables table = SampleTable();
  table.bet_max = std::numeric_limits<int>::max();
  SetTable(table);
  stats->SetBankroll(1e34f);
  for (const char *name : {"PLACE 4", "PLACE 5", "PLACE 9"}) {
    auto *spot = Spot<BetsStatus_Scriptable_Basic_Place>(name, Board_ID::Four);
    Add(spot, std::numeric_limits<int>::max(), From::Server);
  }
  EXPECT_EQ(OnTable(), 1'000'000'000);
  ExpectMoneyConsistent();
}

// A buy's minimum is the table's own with `buylay_min`; below zero, a negative chip passed the
// commission path and was booked as a negative stake, the chips on the table dropping to nothing.
TEST_F(PlacementTest, ANegativeChipAddsNothingToACommissionedBet) {
  Tables table = SampleTable();
  table.bet_min = std::numeric_limits<int>::min();
  table.buylay_min = true;
  table.vig_buy_before = true;
  SetTable(table);
  auto *field = Spot<BetsStatus_Basic_Field>("FIELD");
  ASSERT_TRUE(Add(field, 45));
  auto *buy = Buy();
  for (const int chip : {-1'254'787'024, -5}) {
    EXPECT_FALSE(MinMax::PlaceBet(rules, buy, chip, From::User, false, false)) << chip;
    EXPECT_EQ(buy->myChipValueWithoutVig, 0) << chip;
    EXPECT_EQ(buy->VigValue, 0) << chip;
    EXPECT_EQ(OnTable(), 45) << chip;
    ExpectMoneyConsistent();
  }
}

} // namespace

// Nothing resolves a town bet at a practice table: the player's chips are refused there, and only
// there.
TEST_F(PlacementTest, TownBetsAreRefusedToThePlayerAtPracticeTables) {
  auto *town = Spot<BetsStatus_Scriptable_Basic>("TOWN ALL");
  game->userStatus = UserStatus::Guest;
  EXPECT_FALSE(MinMax::PlaceBet(rules, town, 5, From::User, true, false));
  EXPECT_FALSE(Add(town, 5));
  EXPECT_EQ(town->myChipValueWithoutVig, 0);
  EXPECT_EQ(Rack(), 1000);

  auto *field = Spot<BetsStatus_Basic_Field>("FIELD");
  EXPECT_TRUE(MinMax::PlaceBet(rules, field, 5, From::User, true, false)) << "other bets still take chips";

  game->userStatus = UserStatus::Admin_Private;
  EXPECT_TRUE(MinMax::PlaceBet(rules, town, 5, From::User, true, false));
  EXPECT_EQ(town->myChipValueWithoutVig, 5);
  ExpectMoneyConsistent();

  game->userStatus = UserStatus::Guest;
  EXPECT_TRUE(Add(town, 5, From::Server)) << "amounts the server or the game sets still stand";
  EXPECT_TRUE(Add(town, 5, From::Game));
  EXPECT_EQ(town->myChipValueWithoutVig, 15);
  ExpectMoneyConsistent();
}
