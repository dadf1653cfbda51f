/*
 * Builds a scene in its constructor that can resolve a roll without any presentation. The
 * benchmarks put chips on the spots, set the two dice, run the shared payout core, read each
 * spot's result and then move the puck with SetPuck. The managers are created before the board,
 * because each new spot is added to the dice object's list. The puck value and the crapless flag
 * are static, so they belong to the whole process and not to one table.
 */
#pragma once
// A lean practice table for the benchmarks: the hub, the dice state, the puck and the payout core
// over a whole traditional board, with the strategy's spots at hand (pass line and its odds, place 6
// and 8, the field). No table screen and no presentation.

#include <array>
#include <memory>
#include <string>

#include "bets/BetSpotView.h"
#include "bets/BetsStatus_ScriptableObject.h"
#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "bets/ComeOdds_Calculations.h"
#include "bets/CommonPayouts.h"
#include "bets/InGame_BetsNew_Travelling.h"
#include "bets/ObjectDetails.h"
#include "bets/betsCalculation.h"
#include "history/RollsTab_Core.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/Tables.h"
#include "support/TestWorld.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"

namespace bench {

// True for 4, 5, 6, 8, 9 and 10. The roll loops use it to decide whether a roll without a point
// sets the puck, so 2, 3, 11 and 12 leave it off just as 7 does.
inline bool PointNumber(int n) { return n >= 4 && n <= 10 && n != 7; }

struct PracticeTable {
  TestWorld world;
  UIManager *hub = nullptr;
  DiceManager *dice = nullptr;
  BettingRules *rules = nullptr;
  ObjectDetails *pass = nullptr, *odds = nullptr, *field = nullptr, *place6 = nullptr, *place8 = nullptr;

  // Needs dice to be set, as the new spot goes into its list. Each spot gets a status object of
  // its own, so no two share one.
  ObjectDetails *Spot(platform::GameObject *parent, const std::string &object, const std::string &bet) {
    BetSpotSetup setup;
    setup.objectName = object;
    setup.betName = bet;
    setup.behaviour = std::make_shared<BetsStatus_ScriptableObject>();
    auto *spot = MakeBetSpot(parent, setup);
    dice->objs.push_back(spot);
    return spot;
  }

  PracticeTable() {
    auto &scene = world.scene();
    hub = scene.CreateObject("hub")->AddComponent<UIManager>();
    hub->GameStatistic = scene.CreateObject("stats")->AddComponent<InGame_PlayerStatistics>();
    hub->RollsTab_Core_ = scene.CreateObject("rolls")->AddComponent<RollsTab_Core>();
    dice = scene.CreateObject("dice")->AddComponent<DiceManager>();
    rules = scene.CreateObject("rules")->AddComponent<BettingRules>();
    // The pointer is not kept: the benchmarks reach this component, like the payouts below,
    // through its static ins.
    scene.CreateObject("game")->AddComponent<GameManager>();
    scene.CreateObject("comeOdds")->AddComponent<ComeOdds_Calculations>();
    scene.CreateObject("payouts")->AddComponent<CommonPayouts>();
    hub->BetsTravelling = scene.CreateObject("travel")->AddComponent<InGame_BetsNew_Travelling>();

    Tables table;
    table.id = "practice";
    table.payout_whole = true;
    table.payout_matrix_TO = true;
    table.easy_way = 15;
    table.hard_way = 30;
    // The measured field edge rests on these two amounts. Of 36 rolls, 14 win even money, the 2
    // pays 2 and the 12 pays 3, which makes 19 won against 20 lost, or 1 in 36.
    table.field_amount_two = 2;
    table.field_amount_twelve = 3;
    table.payout_schedule = 25;
    hub->CurrentTableDetail = table;
    // The hub and the static payout options get the same table. A change made to only one of them
    // would leave the two disagreeing.
    BettingRules::SetPayOutOptions(table);
    betsUtilities::betsCalculation::isCrapless = false;

    // A whole traditional board, so that every rule has its spots to go over.
    auto *board = platform::ui::CreateUIObject(scene, "board");
    hub->PassLineBar = pass = Spot(board, "PassLine", "PASSLINE");
    hub->PassLineOdds = odds = Spot(board, "PassLineOdds", "PASS ODDS");
    hub->DontPassLineBar = Spot(board, "DontPass", "DON'T PASS");
    hub->DontPasslineOdds = Spot(board, "DontPassOdds", "DP ODDS");
    hub->ComeBar = Spot(board, "Come", "COME");
    hub->DontComeBar = Spot(board, "DontCome", "DC");
    hub->FieldBar = field = Spot(board, "Field", "FIELD");
    hub->AnySevenBar = Spot(board, "AnySeven", "ANY SEVEN");
    hub->AnyCrapsBar = Spot(board, "AnyCraps", "ANY CRAPS");
    hub->C_EBet = Spot(board, "CE", "C&E");
    hub->ThreewayCraps = Spot(board, "ThreeWay", "3 WAY CRAPS");
    hub->HornBets = Spot(board, "Horn", "HORN BET");
    hub->HornHigh2 = Spot(board, "HornHigh2", "HORN HIGH 2");
    hub->HornHigh3 = Spot(board, "HornHigh3", "HORN HIGH 3");
    hub->HornHigh11 = Spot(board, "HornHigh11", "HORN HIGH 11");
    hub->HornHigh12 = Spot(board, "HornHigh12", "HORN HIGH 12");
    hub->WorldBets = Spot(board, "World", "WORLD BET");
    // The second die starts at the first, so each pair appears once: 1-2 is made but 2-1 is not,
    // which gives 21 hops.
    for (int a = 1; a <= 6; ++a)
      for (int b = a; b <= 6; ++b) {
        const std::string faces = std::to_string(a) + "-" + std::to_string(b);
        auto *hop = Spot(board, faces, "HOP " + faces);
        hop->myHopeValue = a + b;
        hub->HopBetsObjs.push_back(hop);
      }
    for (int face : {2, 3, 4, 5}) {
      const std::string faces = std::to_string(face) + "-" + std::to_string(face);
      auto *hard = Spot(board, faces, "HARD " + faces);
      // The total of the pair, so 2-2 holds 4 and 5-5 holds 10. The hop on the same faces has the
      // same object name; only the bet name tells them apart.
      hard->myHopeValue = 2 * face;
      hub->TableHardWays2.push_back(hard);
    }
    // Pairs each slot of a box with its name pattern. A % marks where the number goes; without one
    // the number is added at the end, as in "PLACE 6".
    static constexpr std::array<std::pair<std::size_t, const char *>, 7> kPlaces{{
        {BoardData::DontCome, "DC "},
        {BoardData::DontComeOdds, "DC %"},
        {BoardData::Lay, "LAY "},
        {BoardData::Come, "COME "},
        {BoardData::ComeOdds, "COME %"},
        {BoardData::Place, "PLACE "},
        {BoardData::Buy, "BUY "},
    }};
    for (int number : {4, 5, 6, 8, 9, 10}) {
      auto *boxObject = platform::ui::CreateUIObject(scene, std::to_string(number), board);
      auto *box = boxObject->AddComponent<BoardData>();
      box->BoardIndex = 4;
      for (const auto &[place, prefix] : kPlaces) {
        // "COME %" names the odds of the come bet on the number: "COME 6 ODDS".
        std::string name = prefix;
        const auto odds = name.find('%');
        name = odds == std::string::npos ? name + std::to_string(number)
                                         : name.substr(0, odds) + std::to_string(number) + " ODDS";
        auto *spot = Spot(boxObject, name, name);
        // Both arrays use the same index, so the script and the object in one slot belong to the
        // same spot.
        box->mineAllObj_Scripts[place] = spot;
        box->mineAllObj[place] = spot->gameObject();
      }
      hub->TradPointObjs.push_back(box);
    }
    // The boxes were added in the order 4, 5, 6, 8, 9, 10, so index 2 is the 6 and index 3 the 8.
    // Changing that order would move these two.
    place6 = hub->TradPointObjs[2]->mineAllObj_Scripts[BoardData::Place];
    place8 = hub->TradPointObjs[3]->mineAllObj_Scripts[BoardData::Place];
    world.Frame(); // the spots start
  }

  // Writes the point to all three places that hold it, so they stay in step; 0 means no point and
  // turns the toggle off.
  void SetPuck(int point) {
    dice->PuckNumber = point;
    betsUtilities::betsCalculation::PuckValue = point;
    rules->puckToggle.isOn = point != 0;
  }
};

} // namespace bench
