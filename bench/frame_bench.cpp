// One frame of a busy scene: many objects updating and many routines waiting on the clock.
#include <benchmark/benchmark.h>

#include "platform/core/Routine.h"
#include "support/TestWorld.h"

namespace {

class Counter : public platform::Component {
public:
  void Update() override { ++ticks; }
  long ticks = 0;
};

platform::Routine WaitLong() {
  for (;;)
    co_await platform::WaitForSeconds(1e6);
}

platform::Routine WaitEachFrame() {
  for (;;)
    co_await platform::NextFrame();
}

void BM_Frame(benchmark::State &state) {
  const int objects = static_cast<int>(state.range(0));
  const int routines = static_cast<int>(state.range(1));
  const bool per_frame = state.range(2) != 0;
  TestWorld world;
  std::vector<Counter *> counters;
  for (int i = 0; i < objects; ++i)
    counters.push_back(world.scene().CreateObject("o")->AddComponent<Counter>());
  for (int i = 0; i < routines; ++i)
    counters[i % counters.size()]->StartRoutine(per_frame ? WaitEachFrame() : WaitLong());
  world.Frames(2);
  for (auto _ : state)
    world.Frame();
  state.SetItemsProcessed(state.iterations());
}

} // namespace

// objects, routines, routines resumed every frame (1) or waiting far ahead (0)
BENCHMARK(BM_Frame)
    ->Args({10'000, 10'000, 0})
    ->Args({10'000, 10'000, 1})
    ->Args({100, 100, 0})
    ->Unit(benchmark::kMicrosecond);
