#pragma once
// A board in the round world: the table's statistics, the come and don't-come travel, an index of the
// spots the results name, the number boxes of a traditional table with their come spots, the come bar,
// a place bet and the field, all in the dice state's list of spots.

#include <memory>
#include <string>
#include <utility>

#include "bets/BetSpotView.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BetsStatus_Scriptable_Contracted.h"
#include "bets/BoardData.h"
#include "bets/InGame_BetsNew_Travelling.h"
#include "bets/MainBetsRules.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "support/RoundWorld.h"
#include "table/InGame_PlayerStatistics.h"

namespace round_world {

struct Board {
  explicit Board(RoundWorld &w) : w(w) {
    auto *table = w.world->scene().Find("Table");
    stats = table->AddComponent<InGame_PlayerStatistics>();
    w.parts.hub->GameStatistic = stats;
    stats->SetBankroll(1000);
    index = table->AddComponent<MainBetsRules>();
    w.parts.dice->mainBets = index;
    travel = table->AddComponent<InGame_BetsNew_Travelling>();
    w.parts.hub->BetsTravelling = travel;
    auto *canvas = w.world->scene().Find("Canvas");
    board = platform::ui::CreateUIObject(w.world->scene(), "Board", canvas);
    for (int number : {4, 5, 6, 8, 9, 10}) {
      auto *box = w.world->scene().CreateObject(std::to_string(number), board)->AddComponent<BoardData>();
      box->BoardIndex = 4;
      box->mineAllObj_Scripts[BoardData::Come] =
          Add("COME " + std::to_string(number), std::make_shared<BetsStatus_Scriptable_Contracted_Come>());
      w.parts.hub->TradPointObjs.push_back(box);
    }
    w.parts.hub->ComeBar = Add("COME", std::make_shared<BetsStatus_Basic_Come>());
    Add("PLACE 6", std::make_shared<BetsStatus_Scriptable_Basic>());
    Add("FIELD", std::make_shared<BetsStatus_Basic_Field>());
  }
  ObjectDetails *Add(const std::string &name, std::shared_ptr<BetsStatus_ScriptableObject> behaviour) {
    BetSpotSetup setup;
    setup.betName = name;
    setup.behaviour = std::move(behaviour);
    ObjectDetails *spot = MakeBetSpot(board, setup);
    index->OtherBets[name] = spot;
    w.parts.dice->objs.push_back(spot);
    return spot;
  }
  ObjectDetails *operator[](const std::string &name) const { return index->FindBets(name); }
  void Stake(const std::string &name, int amount) {
    MinMax::DirectlySetChipToIt((*this)[name], amount, Bet_Modifier_From::Server);
  }

  RoundWorld &w;
  InGame_PlayerStatistics *stats = nullptr;
  MainBetsRules *index = nullptr;
  InGame_BetsNew_Travelling *travel = nullptr;
  platform::GameObject *board = nullptr;
};

} // namespace round_world
