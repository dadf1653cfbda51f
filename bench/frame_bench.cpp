// One frame of a busy scene: many objects updating and many routines waiting on the clock; whether a
// frame costs more with more routines waiting far ahead; and destroying many root objects.
#include <benchmark/benchmark.h>

#include <vector>

#include "SameRun.h"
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

// Objects counting their updates and routines spread over them.
struct Busy {
  TestWorld world;
  std::vector<Counter *> counters;
  Busy(int objects, int routines, platform::Routine (*body)()) {
    for (int i = 0; i < objects; ++i)
      counters.push_back(world.scene().CreateObject("o")->AddComponent<Counter>());
    for (int i = 0; i < routines; ++i)
      counters[static_cast<std::size_t>(i) % counters.size()]->StartRoutine(body());
    world.Frames(2);
  }
  void Run(benchmark::State &state) {
    for (auto _ : state)
      world.Frame();
    state.SetItemsProcessed(state.iterations());
  }
};

void BM_Frame(benchmark::State &state) {
  Busy(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
       state.range(2) != 0 ? WaitEachFrame : WaitLong)
      .Run(state);
}

// A hundred objects and routines waiting far ahead: a frame should not care how many wait.
void BM_Waiting(benchmark::State &state) { Busy(100, static_cast<int>(state.range(0)), WaitLong).Run(state); }

// Destroying that many root objects, each with a component, in one frame.
void BM_DestroyRoots(benchmark::State &state) {
  TestWorld world;
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<platform::GameObject *> objects(count);
  for (auto _ : state) {
    state.PauseTiming();
    for (auto &object : objects) {
      object = world.scene().CreateObject("o");
      object->AddComponent<Counter>();
    }
    world.Frame();
    state.ResumeTiming();
    for (auto *object : objects)
      platform::Destroy(object);
    world.Frame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// objects, routines, routines resumed every frame (1) or waiting far ahead (0)
BENCHMARK(BM_Frame)
    ->Args({10'000, 10'000, 0})
    ->Args({10'000, 10'000, 1})
    ->Args({100, 100, 0})
    ->Unit(benchmark::kMicrosecond);
// routines waiting far ahead beside a hundred objects
BENCHMARK(BM_Waiting)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DestroyRoots)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"BM_Waiting/10000", "BM_Waiting/100", "1 is flat: waiting routines cost nothing"},
       {"BM_DestroyRoots/10000", "BM_DestroyRoots/1000", "10 is linear"}});
}
