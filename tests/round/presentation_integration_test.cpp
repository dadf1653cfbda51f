// The owner's round against the loopback game server with the real presentation: the server's result
// shown in full (dice, call, chip effects, travel, puck), and afterwards the board holds exactly what
// the server resolved and betting is open again.

#include <gtest/gtest.h>

#include "bets/betsCalculation.h"
#include "round/RoundBoard.h"
#include "support/TestServer.h"

namespace {

using json = nlohmann::json;
using round_world::Board;
using round_world::RoundWorld;
using round_world::RoundWorldOptions;

TEST(PresentationAgainstServer, AfterTheOwnersRoundTheBoardIsTheServersResultAndBettingIsOpen) {
  TestServer server;
  RoundWorld w{RoundWorldOptions{&server}};
  Board board(w);
  w.world->SetFrameTime(0.01);
  w.parts.stickCalls->diceOutLength = 0.3f;
  board.Stake("PLACE 6", 12);
  board.Stake("FIELD", 5);
  board.Stake("COME", 10);
  // A come-out 6: the place bet wins 14 and stays, the field loses, the come bet travels to the 6.
  server.RoundResults(
      "after",
      {{"bankroll", 1009},
       {"bankroll_change", 9},
       {"roll", {{"dice_one", 2}, {"dice_two", 4}, {"puck_number", 0}, {"color", "B"}}},
       {"bets_unparsedResult",
        json::array({{{"bet_type", "Place"},
                      {"place_number", 6},
                      {"amount", 14},
                      {"bet_amount", 12},
                      {"result", "W"}},
                     {{"bet_type", "Field"}, {"amount", -5}, {"bet_amount", 0}, {"result", "L"}},
                     {{"bet_type", "COME"}, {"amount", 0}, {"bet_amount", 10}, {"result", ""}}})},
       {"bets_unparseNew",
        json::array(
            {{{"bet_type", "COME"}, {"place_number", 6}, {"bet_amount", 10}, {"is_contracted", true}}})}});

  w.Enter(UserStatus::Admin_Private, RollBtnType::RngRoll);
  ASSERT_TRUE(w.Until([&] { return w.BettingOpen(); }, 10));
  w.PressRoll();
  ASSERT_TRUE(w.UntilState(GameState::RoundResult, 10));
  // The whole presentation: the dice, the call, the effects of a win and a loss, the travel and the puck.
  ASSERT_TRUE(w.UntilState(GameState::PlaceYourBet, 30));
  ASSERT_TRUE(w.Until([&] { return w.BettingOpen(); }, 5));

  EXPECT_EQ(board["PLACE 6"]->myChipValue(), 12);
  EXPECT_EQ(board["PLACE 6"]->BetResult, 0);
  EXPECT_EQ(board["FIELD"]->myChipValue(), 0);
  EXPECT_EQ(board["COME"]->myChipValue(), 0);
  EXPECT_EQ(board["COME 6"]->myChipValue(), 10);
  EXPECT_EQ(board["COME 6"]->Status_Controller.Get_Status(), Bet_Status::Contracted);
  EXPECT_EQ(betsUtilities::betsCalculation::PuckValue, 6);
  EXPECT_EQ(w.parts.dice->PuckNumber, 6);
  EXPECT_EQ(board.stats->bankroll, 1009);
  EXPECT_EQ(board.stats->getBets(), 22);
  EXPECT_EQ(board.stats->myRack, 1009 - 22);
  EXPECT_EQ(w.parts.rolls->AdditionalPages, 1);
  ASSERT_EQ(w.parts.rolls->Rolls.size(), 1u);
  EXPECT_EQ(w.parts.rolls->Rolls.front().bankroll_change, 9);
  // The next round was opened by the server once, while the result was shown.
  const auto sent = w.Sent();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "place-your-bets"), 2);
  EXPECT_EQ(std::count(w.calls.begin(), w.calls.end(), "call.Roll(2,4,caption)"), 1);
  betsUtilities::betsCalculation::PuckValue = 0;
}

} // namespace
