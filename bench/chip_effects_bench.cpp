// One frame of the table (the frame loop and its drawing offscreen) while the chip effects of a full
// board run: every spot of the board staked, most of them winning, some losing, the hop board both.
// Measured against idle frames of the same table in the same run; the ratio is effects / idle.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/render/FrameBuffer.h"
#include "platform/render/UIRenderer.h"
#include "round/PresentationWorld.h"

namespace {

using presentation_world::PresentationWorld;

// Every spot staked; the result of each chosen so that all the effects' routes are taken.
void StakeTheBoard(PresentationWorld &w) {
  int i = 0;
  for (ObjectDetails *spot : w.dice->objs) {
    w.Stake(spot, 10 + (i % 7) * 15);
    spot->BetResult =
        i % 5 == 4 ? -static_cast<float>(spot->myChipValue()) : 12.0f + static_cast<float>(i % 9) * 7;
    ++i;
  }
}

double FramesMs(PresentationWorld &w, platform::render::FrameBuffer &frame,
                platform::render::UIRenderer &renderer, int frames) {
  const auto start = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; ++f) {
    w.world.Frame();
    frame.Clear(0xFF0B5D3B);
    renderer.Draw(w.world.scene(), frame);
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

// Idle frames first, then the frames of the whole effects (5 s at 50 frames a second), each round.
void BM_ChipEffectsFrame(benchmark::State &state) {
  PresentationWorld w;
  platform::render::FrameBuffer frame(1920, 1080);
  platform::render::UIRenderer renderer;
  w.SetPuck(6);
  w.Roll(4, 4);
  double idle = 0, effects = 0;
  int chips = 0;
  for (auto _ : state) {
    StakeTheBoard(w);
    idle += FramesMs(w, frame, renderer, 50);
    w.effect()->SetWinLoseAnimChip();
    chips = static_cast<int>(w.effectLayer->children().size());
    effects += FramesMs(w, frame, renderer, 250);
    w.dice->DisableWinEffect();
    w.world.RunFor(0.3);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["idle_frame_ms"] = idle / n;
  state.counters["effects_frame_ms"] = effects / n;
  state.counters["ratio"] = idle > 0 ? effects / idle : 0;
  state.counters["effect_chips"] = chips;
  state.counters["spots"] = static_cast<double>(w.dice->objs.size());
}

} // namespace

BENCHMARK(BM_ChipEffectsFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
