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

#include "PracticeTable.h"
#include "bets/CommonPayouts.h"
#include "bets/ObjectDetails.h"
#include "bets/betsCalculation.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"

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

void BM_PracticeRolls(benchmark::State &state) {
  bench::PracticeTable t;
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
      if (point == 0 && bench::PointNumber(n))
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
