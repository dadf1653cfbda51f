// One million practice rolls with a fixed strategy: pass line with 2x odds, place 6 and 8, and the
// field. Prints the rolls per second of the practice resolution and, for each bet, the house edge
// measured over the rolls next to its exact value, per decision and per roll in action.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bets/BetSpotView.h"
#include "bets/BetsStatus_ScriptableObject.h"
#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "bets/ComeOdds_Calculations.h"
#include "bets/CommonPayouts.h"
#include "bets/InGame_BetsNew_Travelling.h"
#include "bets/ObjectDetails.h"
#include "bets/betsCalculation.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/Tables.h"
#include "support/TestWorld.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"

namespace {

using betsUtilities::betsCalculation;

constexpr int kRolls = 1'000'000;

// What the strategy has on one bet: its stake, the rolls it was in action, its decisions and its net.
struct Tally {
  const char *name;
  int stake;
  double exactPerDecision; // the house edge in percent
  double exactPerRoll;
  long rolls = 0;
  long decisions = 0;
  double net = 0;
};

struct Table {
  TestWorld world;
  UIManager *hub = nullptr;
  DiceManager *dice = nullptr;
  BettingRules *rules = nullptr;
  ObjectDetails *pass = nullptr, *odds = nullptr, *field = nullptr, *place6 = nullptr, *place8 = nullptr;

  ObjectDetails *Spot(platform::GameObject *parent, const std::string &object, const std::string &bet) {
    BetSpotSetup setup;
    setup.objectName = object;
    setup.betName = bet;
    setup.behaviour = std::make_shared<BetsStatus_ScriptableObject>();
    auto *spot = MakeBetSpot(parent, setup);
    dice->objs.push_back(spot);
    return spot;
  }

  Table() {
    auto &scene = world.scene();
    hub = scene.CreateObject("hub")->AddComponent<UIManager>();
    hub->GameStatistic = scene.CreateObject("stats")->AddComponent<InGame_PlayerStatistics>();
    dice = scene.CreateObject("dice")->AddComponent<DiceManager>();
    rules = scene.CreateObject("rules")->AddComponent<BettingRules>();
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
    table.field_amount_two = 2;
    table.field_amount_twelve = 3;
    table.payout_schedule = 25;
    hub->CurrentTableDetail = table;
    BettingRules::SetPayOutOptions(table);
    betsCalculation::isCrapless = false;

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
      hard->myHopeValue = 2 * face;
      hub->TableHardWays2.push_back(hard);
    }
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
        box->mineAllObj_Scripts[place] = spot;
        box->mineAllObj[place] = spot->gameObject();
      }
      hub->TradPointObjs.push_back(box);
    }
    place6 = hub->TradPointObjs[2]->mineAllObj_Scripts[BoardData::Place];
    place8 = hub->TradPointObjs[3]->mineAllObj_Scripts[BoardData::Place];
    world.Frame(); // the spots start
  }

  void SetPuck(int point) {
    dice->PuckNumber = point;
    betsCalculation::PuckValue = point;
    rules->puckToggle.isOn = point != 0;
  }
};

bool PointNumber(int n) { return n >= 4 && n <= 10 && n != 7; }

void BM_PracticeRolls(benchmark::State &state) {
  Table t;
  std::mt19937 engine(20261226);
  std::uniform_int_distribution<int> die(1, 6);
  // Exact edges: pass line 7/495; odds paid at true odds; place 6 and 8 at 7:6, 1/66 per decision and
  // 1/216 per roll; the field with 2 and 3 times on 2 and 12 loses 1 of 36.
  std::array<Tally, 5> tally{{
      {"pass line", 10, 100.0 * 7 / 495, 100.0 * 7 / 495 / (1 + 2 * (3.0 / 9 + 4.0 / 10 + 5.0 / 11)), 0},
      {"pass odds 2x", 20, 0, 0},
      {"place 6", 6, 100.0 / 66, 100.0 / 216},
      {"place 8", 6, 100.0 / 66, 100.0 / 216},
      {"field", 5, 100.0 / 36, 100.0 / 36},
  }};
  std::array<ObjectDetails *, 5> spots{t.pass, t.odds, t.place6, t.place8, t.field};
  const std::string player = GameManager::ins->Get_UserScreenName();

  long rolled = 0;
  for (auto _ : state) {
    for (int i = 0; i < kRolls; ++i) {
      const int point = betsCalculation::PuckValue;
      // The strategy's stakes for this roll: the odds only behind a point.
      for (std::size_t k = 0; k < spots.size(); ++k)
        spots[k]->myChipValue() = (k == 1 && point == 0) ? 0 : tally[k].stake;
      t.dice->number = die(engine);
      t.dice->number1 = die(engine);
      betsCalculation::WinningAmount = 0;
      betsCalculation::LosingAmount = 0;
      t.dice->LastHistoryAPI.clear();
      t.dice->LastHistoryAPI[player];
      CommonPayouts::ins->GetCommonPayOut();
      for (std::size_t k = 0; k < spots.size(); ++k) {
        if (spots[k]->myChipValue() <= 0)
          continue;
        ++tally[k].rolls;
        if (spots[k]->BetResult != 0) {
          ++tally[k].decisions;
          tally[k].net += spots[k]->BetResult;
        }
        spots[k]->BetResult = 0;
      }
      // The puck follows the roll.
      const int n = t.dice->RolledDiceNumber();
      if (point == 0 && PointNumber(n))
        t.SetPuck(n);
      else if (point != 0 && (n == 7 || n == point))
        t.SetPuck(0);
    }
    rolled += kRolls;
  }
  state.counters["rolls_per_second"] =
      benchmark::Counter(static_cast<double>(rolled), benchmark::Counter::kIsRate);
  std::printf("\n%-14s %12s %12s %12s %12s\n", "bet", "per decision", "exact", "per roll", "exact");
  for (const auto &bet : tally) {
    const double perDecision =
        bet.decisions ? -100.0 * bet.net / (bet.stake * static_cast<double>(bet.decisions)) : 0;
    const double perRoll = bet.rolls ? -100.0 * bet.net / (bet.stake * static_cast<double>(bet.rolls)) : 0;
    std::printf("%-14s %11.3f%% %11.3f%% %11.3f%% %11.3f%%\n", bet.name, perDecision, bet.exactPerDecision,
                perRoll, bet.exactPerRoll);
  }
  // No other craps program is installed for a side-by-side rate, so the rate stands alone.
  std::printf("no Python craps simulator in this run: rolls_per_second is ours alone\n");
}
BENCHMARK(BM_PracticeRolls)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
