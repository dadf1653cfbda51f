#pragma once
// A bet board with the number boxes 4 to 10, each with a place and a buy spot (6 and 8 carry the 1.2
// chip factor), the line bars, a field and a hop spot, the board commands and an index of the spots.
// Stakes can be put in place directly, and the whole board is compared before and after a command.

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "BetBoardFixture.h"
#include "bets/BRStaticBetBNR.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BetsStatus_Scriptable_Basic_Puck.h"
#include "bets/MainBetsRules.h"
#include "bets/UIMFBet.h"

// The spots holding chips, by bet name.
using StakeMap = std::map<std::string, int>;

// Everything a command may change on the board, money included.
struct BoardState {
  StakeMap stakes;
  std::map<std::string, float> commissions;
  std::map<std::string, Bet_Status> statuses;
  int rack = 0;
  int onTable = 0;
  bool operator==(const BoardState &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const BoardState &board) {
  out << "rack " << board.rack << ", on table " << board.onTable << ":";
  for (const auto &[name, stake] : board.stakes)
    out << " " << name << "=" << stake << "(" << static_cast<int>(board.statuses.at(name)) << ")";
  for (const auto &[name, vig] : board.commissions)
    out << " vig(" << name << ")=" << vig;
  return out;
}

class GroupBetsTest : public BetBoardTest {
protected:
  void SetUp() override {
    BetBoardTest::SetUp();
    auto &scene = world.scene();
    commands = scene.CreateObject("commands")->AddComponent<UIMFBet>();
    index = scene.CreateObject("index")->AddComponent<MainBetsRules>();
    dice->mainBets = index;
    for (int n : {4, 5, 6, 8, 9, 10}) {
      const auto id = static_cast<Board_ID>(n);
      DoubleObjectDetailHolder box;
      box.PlaceBet = Named<BetsStatus_Scriptable_Basic_Place>("PLACE " + std::to_string(n), id);
      box.BuyBet = Named<BetsStatus_Scriptable_Basic_Puck_Buy>("BUY " + std::to_string(n), id);
      box.HasBuyBet = true;
      box.Multiply = n == 6 || n == 8 ? 1.2f : 1.0f;
      box.Index = n;
      rules->betAcrossListForPlace.push_back(box);
    }
    hub->PassLineBar = Named<BetsStatus_Scriptable_Basic>("PASSLINE", Board_ID::Passline);
    hub->DontPassLineBar = Named<BetsStatus_Scriptable_Basic>("DON'T PASS", Board_ID::DP);
    field = Named<BetsStatus_Basic_Field>("FIELD", Board_ID::HardWays); // off the hop board
    hop = Named<BetsStatus_Basic_Hop>("HOP 1-2");
  }

  void TearDown() override {
    BetBoardTest::TearDown();
    UIMFBet::lastMoveType = {};
    UIMFBet::IsRepeatingBet = false;
  }

  template <class Behaviour>
  ObjectDetails *Named(const std::string &betName, Board_ID id = Board_ID::HopTab) {
    ObjectDetails *spot = Spot<Behaviour>(betName, id);
    index->OtherBets[betName] = spot;
    return spot;
  }
  ObjectDetails *At(const std::string &betName) const { return index->FindBets(betName); }

  // Books a stake as it stands, past the limits, with the rack paying for it.
  void Preset(const std::string &betName, int stake, Bet_Status status = Bet_Status::ON) {
    ObjectDetails *spot = At(betName);
    spot->AddMyChipsValue(stake, Bet_Modifier_From::Game);
    MinMax::AddDirectlyToRack(stake);
    spot->Status_Controller.Set_BetStatus(status);
  }

  StakeMap Stakes() const {
    StakeMap held;
    for (const auto *spot : spots)
      if (spot->myChipValueWithoutVig != 0)
        held[spot->BetName] = spot->myChipValueWithoutVig;
    return held;
  }

  BoardState Now() const {
    BoardState now;
    now.stakes = Stakes();
    for (const auto *spot : spots) {
      if (spot->VigValue != 0)
        now.commissions[spot->BetName] = spot->VigValue;
      if (spot->myChipValueWithoutVig != 0)
        now.statuses[spot->BetName] = spot->Status_Controller.Bet_Status;
    }
    now.rack = Rack();
    now.onTable = OnTable();
    return now;
  }

  UIMFBet *commands = nullptr;
  MainBetsRules *index = nullptr;
  ObjectDetails *field = nullptr;
  ObjectDetails *hop = nullptr;
};
