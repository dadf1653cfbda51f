#pragma once
// The bet board's table scene with what the payout rules resolve: number boxes holding their lay, place
// and buy spots, the proposition spots, hop and hardway spots named by their faces, and the dice.

#include <cstddef>
#include <string>

#include "BetBoardFixture.h"
#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "bets/ObjectDetails.h"
#include "bets/betsCalculation.h"

class NumberPayoutsBoardTest : public BetBoardTest {
protected:
  void SetUp() override {
    BetBoardTest::SetUp();
    UseTable(SampleTable());
    ResetTotals();
  }
  void TearDown() override {
    BettingRules::TablePayOutOption = BettingRules::BuyPayOutOption = BettingRules::LayPayOutOption = 0;
    ResetTotals();
    BetBoardTest::TearDown();
  }

  static void ResetTotals() {
    betsUtilities::betsCalculation::WinningAmount = 0;
    betsUtilities::betsCalculation::LosingAmount = 0;
  }

  // Joins a table: its record and the payout options the betting rules take from it.
  void UseTable(const Tables &table) {
    SetTable(table);
    BettingRules::SetPayOutOptions(table);
  }

  void Roll(int d1, int d2) {
    dice->number = d1;
    dice->number1 = d2;
  }

  // A plain spot under `parent` with a stake and a commission.
  ObjectDetails *Stake(const std::string &objectName, int stake, float commission = 0,
                       platform::GameObject *parent = nullptr) {
    auto *spot = world.scene()
                     .CreateObject(objectName, parent != nullptr ? parent : board)
                     ->AddComponent<ObjectDetails>();
    spot->myChipValueWithoutVig = stake;
    spot->VigValue = commission;
    spot->BetResult = 0;
    return spot;
  }

  // A number box named by its number, with empty lay, place and buy spots, added to the hub's boxes.
  BoardData *Box(int number) { return Box(std::to_string(number)); }
  BoardData *Box(const std::string &name) {
    auto *object = world.scene().CreateObject(name, board);
    auto *box = object->AddComponent<BoardData>();
    for (std::size_t place : {BoardData::Lay, BoardData::Place, BoardData::Buy})
      box->mineAllObj_Scripts[place] = Stake("spot" + std::to_string(place), 0, 0, object);
    hub->TradPointObjs.push_back(box);
    return box;
  }

  // A hop or hardway spot on two faces, its number their total.
  ObjectDetails *FacesSpot(int face1, int face2, int stake) {
    auto *spot = Stake(std::to_string(face1) + "-" + std::to_string(face2), stake);
    spot->myHopeValue = face1 + face2;
    return spot;
  }

  static void SetOff(ObjectDetails *spot) { spot->Status_Controller.Bet_Status = Bet_Status::OFF; }
};
