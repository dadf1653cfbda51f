// The practice table's round three ways, measured in one run: turbo rounds with the whole presentation
// in the app's scene on the manual clock (dice-out call, dice, stick call, travel, puck), practice
// resolutions in the same scene without presentation (draw, resolution, booking, puck), and the payout
// core's bare practice rolls on a lean table. The strategy is the payout benchmark's: pass line with
// odds behind a point, place 6 and 8, the field. Each case's time is per round, per resolution or per
// roll, so the ratios say how many bare rolls each one costs.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>

#include "PracticeTable.h"
#include "SameRun.h"
#include "app/PracticeSeat.h"
#include "app/SceneBuilder.h"
#include "bets/BettingRules.h"
#include "bets/CommonPayouts.h"
#include "bets/InGame_BetsController.h"
#include "bets/MainBetsRules.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/betsCalculation.h"
#include "platform/core/Log.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Template.h"
#include "round/GameManager_Task_UI_DiceRoll.h"
#include "support/TestWorld.h"
#include "table/InGame_GameSettings.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"

namespace {

using betsUtilities::betsCalculation;

constexpr double kFrame = 1.0 / 60;

// The Money practice table as `velmora --practice Money` seats the player, with turbo calls.
struct SeatedTable {
  TestWorld world{[](platform::Scene &scene) {
    velmora::app::BuildScene(scene);
    velmora::app::SitAtPracticeTable(scene, 1);
  }};

  SeatedTable() {
    platform::Debug::SetSink([](platform::LogLevel, const std::string &) {});
    world.SetFrameTime(kFrame);
    world.Frame();
    UIManager::ins->gameSettings->SetTurboCalls();
    Open();
  }
  ObjectDetails *Spot(const char *name) const { return DiceManager::ins->mainBets->FindBets(name); }
  bool BettingOpen() const {
    const GameManager *game = GameManager::ins;
    const GameManager_State_Controller *controller = game->CurrentController;
    return controller->IsReadyPlaceYourBets() && game->BetsController->AllowUserMakeBets &&
           !controller->currentState->UITask->OnTask();
  }
  void Open() { world.RunUntil([this] { return BettingOpen(); }, 60); }
  // The strategy's stakes, from a full bankroll each time so that it never runs dry.
  void Stake() {
    UIManager::ins->GameStatistic->SetBankroll(1500);
    const bool point = betsCalculation::PuckValue != 0;
    for (const auto &[name, stake] : std::array<std::pair<const char *, int>, 5>{
             {{"PASSLINE", 15}, {"PASS ODDS", point ? 30 : 0}, {"PLACE 6", 18}, {"PLACE 8", 18}, {"FIELD", 15}}})
      if (ObjectDetails *spot = Spot(name); spot != nullptr && spot->GetTotalChipValue() != stake)
        MinMax::DirectlySetChipToIt(spot, stake, Bet_Modifier_From::Game);
  }
};

void BM_TurboPracticeRound(benchmark::State &state) {
  SeatedTable t;
  for (auto _ : state) {
    t.Stake();
    GameManager::ins->UserInteracted(UserRequest::ClickedRollBtn);
    t.world.Frame();
    t.Open();
  }
  state.counters["rounds_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TurboPracticeRound)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_PracticeResolution(benchmark::State &state) {
  SeatedTable t;
  t.world.SetFrameTime(0.02); // one physics step: the puck's fast move is final after it
  const std::string player = GameManager::ins->Get_UserScreenName();
  for (auto _ : state) {
    t.Stake();
    GameManager_Task_UI_DiceRoll::GetRolledDiceCalculation();
    DiceManager *dice = DiceManager::ins;
    dice->LastHistoryAPI = {{player, PlayersHistoryAPI{}}};
    CommonPayouts::ins->GetCommonPayOut();
    dice->GetDiceResult();
    BettingRules::ins->SetPuckToggle(dice->RolledDiceNumber(), true, false);
    t.world.Frame();
  }
  state.counters["resolutions_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                                benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PracticeResolution)->Unit(benchmark::kMicrosecond)->MinTime(1);

// The payout benchmark's roll: stakes, dice, the resolution and the puck following it.
void BM_PayoutRoll(benchmark::State &state) {
  bench::PracticeTable t;
  std::mt19937 engine(20261226);
  std::uniform_int_distribution<int> die(1, 6);
  const std::array<ObjectDetails *, 5> spots{t.pass, t.odds, t.place6, t.place8, t.field};
  const std::array<int, 5> stakes{10, 20, 6, 6, 5};
  const std::string player = GameManager::ins->Get_UserScreenName();
  for (auto _ : state) {
    const int point = betsCalculation::PuckValue;
    for (std::size_t k = 0; k < spots.size(); ++k)
      spots[k]->myChipValue() = (k == 1 && point == 0) ? 0 : stakes[k];
    t.dice->number = die(engine);
    t.dice->number1 = die(engine);
    betsCalculation::WinningAmount = betsCalculation::LosingAmount = 0;
    t.dice->LastHistoryAPI.clear();
    t.dice->LastHistoryAPI[player];
    CommonPayouts::ins->GetCommonPayOut();
    const int n = t.dice->RolledDiceNumber();
    if (point == 0 && bench::PointNumber(n))
      t.SetPuck(n);
    else if (point != 0 && (n == 7 || n == point))
      t.SetPuck(0);
  }
  state.counters["rolls_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PayoutRoll)->Unit(benchmark::kMicrosecond)->MinTime(1);

} // namespace

int main(int argc, char **argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"BM_TurboPracticeRound", "BM_PayoutRoll", "bare rolls per turbo round with its presentation"},
       {"BM_PracticeResolution", "BM_PayoutRoll", "bare rolls per resolution with draw, booking and puck"},
       {"BM_TurboPracticeRound", "BM_PracticeResolution", "resolutions per turbo round"}},
      3);
}
