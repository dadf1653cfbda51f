// A new roll on the rolls tab the app builds: Add_Roll and the frame that redraws the rows, with
// 50,000 held rolls against 50. Held rolls sit in a deque and the list binds only its pool of rows,
// so the ratio should stay near 1. The two cases are measured interleaved and their ratio printed.
#include <benchmark/benchmark.h>

#include "SameRun.h"
#include "history/RollsTab_Core.h"
#include "table/HeaderWorld.h"

namespace {

using header_world::Built;
using table_world::TableWorld;
using Velmora::Type::TableRoll;

TableRoll RollOf(int n) {
  TableRoll r;
  r.shooter_number = 1;
  r.roll_number = n;
  r.dice_one = 1 + n % 6;
  r.dice_two = 1 + (n / 6) % 6;
  r.puck_number = 8;
  r.bankroll_change = n % 3 == 0 ? 15 : -5;
  r.color = "W";
  return r;
}

void BM_AddRollAndRedraw(benchmark::State &state) {
  TableWorld w;
  header_world::UseBuiltHeader(w);
  RollsTab_Core *rolls = Built<RollsTab_Core>(w, "Table");
  w.hub()->RollsTab_Core_ = rolls;
  w.SitPrivate(TableWorld::TableRecord(), nullptr);
  const int held = static_cast<int>(state.range(0));
  std::vector<TableRoll> start;
  for (int n = held; n >= 1; --n)
    start.push_back(RollOf(n));
  rolls->Started(start);
  rolls->AdditionalPages = held;
  w.world.Frames(3);
  int next = held + 1;
  for (auto _ : state) {
    rolls->AdditionalPages += 1;
    rolls->Add_Roll(RollOf(next++));
    w.world.Frame();
    // The oldest goes, so every case holds the same number of rolls throughout.
    rolls->Rolls_Tab.pop_back();
  }
  state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_AddRollAndRedraw)->Arg(50)->Arg(50'000)->MinTime(0.5)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"BM_AddRollAndRedraw/50000", "BM_AddRollAndRedraw/50", "near 1: held rolls cost nothing"}});
}
