// One frame of the table screen with chips on every spot of the layout, the puck on a point: the game's
// work of a frame (headless, no drawing), and the offscreen draw at 1280 x 720 both whole (the first
// frame, or after a resize) and kept up to date while the player puts a chip on a spot each frame. Each
// stands beside a scene of the felt alone measured in the same run (`ratio`). Goals: 800 us of game
// work a frame (5% of a 60 fps frame) and 4 ms for the draw (a quarter of the frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/SceneBuilder.h"
#include "bets/BettingRules.h"
#include "bets/MainBetsRules.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/UIRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "support/TestWorld.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"

namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// The practice table "Money" with a stake on every spot of the layout and the puck on 6. Start-up's
// manager goes before it starts, as after a sign-in; the practice round is entered as it would enter it.
std::unique_ptr<TestWorld> TableInFullSwing() {
  auto world = std::make_unique<TestWorld>(velmora::app::BuildScene);
  if (platform::GameObject *startUp = world->scene().Find("AppManager"))
    world->scene().DestroyImmediate(startUp);
  if (platform::GameObject *loading = world->scene().Find("Canvas")->FindChild("LoadingPanel"))
    loading->SetActive(false);
  world->Frame();
  UIManager::ins->PlayTableDirectlyGuest(1);
  GameManager::ins->EnterGame(UserStatus::Guest);
  world->Frames(3);
  UIManager::ins->GameStatistic->SetBankroll(1e6f);
  BettingRules::ins->SetPuckToggle(6, true, true);
  world->Frames(3);
  const int amounts[] = {15, 25, 60, 100, 250, 500, 1000, 35};
  int i = 0;
  for (ObjectDetails *spot : DiceManager::ins->objs)
    if (spot->gameObject()->activeInHierarchy() && spot->BoardID != Board_ID::HopTab)
      MinMax::DirectlySetChipToIt(spot, amounts[i++ % 8], Bet_Modifier_From::Server);
  world->Frames(3);
  return world;
}

// A canvas with the felt over the whole screen and nothing else.
std::unique_ptr<TestWorld> FeltOnly() {
  auto world = std::make_unique<TestWorld>();
  auto *canvas = platform::ui::CreateUIObject(world->scene(), "Canvas");
  canvas->AddComponent<platform::ui::Canvas>();
  auto *felt = platform::ui::CreateUIObject("Felt", canvas);
  auto *rect = platform::ui::RectOf(felt);
  rect->set_anchorMin({0, 0});
  rect->set_anchorMax({1, 1});
  rect->set_sizeDelta({0, 0});
  felt->AddComponent<platform::ui::Image>()->sprite = "felt";
  world->Frames(2);
  return world;
}

double MeanFrame(TestWorld &world, int frames) {
  const auto t0 = Clock::now();
  for (int i = 0; i < frames; ++i)
    world.Frame();
  return Micros(Clock::now() - t0) / frames;
}

double MeanDraw(TestWorld &world, platform::render::FrameBuffer &frame, int draws) {
  platform::render::UIRenderer renderer;
  const auto t0 = Clock::now();
  for (int i = 0; i < draws; ++i) {
    frame.Clear(0xFF000000);
    renderer.Draw(world.scene(), frame);
  }
  return Micros(Clock::now() - t0) / draws;
}

// The felt alone drawn whole at 1280 x 720, in microseconds.
double FeltDraw(platform::render::FrameBuffer &frame) {
  auto world = FeltOnly();
  platform::ui::Screen::SetSize(1280, 720);
  MeanDraw(*world, frame, 3);
  return MeanDraw(*world, frame, 50);
}

void ReportDraw(benchmark::State &state, double draw, double felt) {
  state.counters["draw_ms"] = draw / 1000;
  state.counters["felt_ms"] = felt / 1000;
  state.counters["ratio"] = felt > 0 ? draw / felt : 0;
  state.counters["goal_ms"] = 4;
}

void BM_TableFrame(benchmark::State &state) {
  const double felt = [] {
    auto world = FeltOnly();
    return MeanFrame(*world, 2000);
  }();
  auto world = TableInFullSwing();
  Clock::duration spent{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    world->Frame();
    spent += Clock::now() - t0;
  }
  const double frame = Micros(spent) / static_cast<double>(state.iterations());
  state.counters["frame_us"] = frame;
  state.counters["felt_us"] = felt;
  state.counters["ratio"] = felt > 0 ? frame / felt : 0;
  state.counters["goal_us"] = 800;
}

void BM_TableDraw1280x720(benchmark::State &state) {
  platform::render::FrameBuffer frame(1280, 720);
  const double felt = FeltDraw(frame);
  auto world = TableInFullSwing();
  platform::ui::Screen::SetSize(1280, 720);
  platform::render::UIRenderer renderer;
  renderer.Draw(world->scene(), frame); // the pictures are drawn once and then kept
  Clock::duration spent{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    frame.Clear(0xFF000000);
    renderer.Draw(world->scene(), frame);
    spent += Clock::now() - t0;
  }
  ReportDraw(state, Micros(spent) / static_cast<double>(state.iterations()), felt);
}

// The retained renderer at work: a stake changes on one spot each frame, as the player's clicks change
// it, and only its pixels are painted again.
void BM_TableKeptUpToDate1280x720(benchmark::State &state) {
  platform::render::FrameBuffer frame(1280, 720);
  const double felt = FeltDraw(frame);
  auto world = TableInFullSwing();
  platform::ui::Screen::SetSize(1280, 720);
  platform::render::UIRenderer renderer;
  for (int i = 0; i <= platform::render::UIRenderer::kSettleFrames; ++i)
    renderer.Render(world->scene(), frame, 0xFF000000);
  ObjectDetails *field = DiceManager::ins->mainBets->FindBets("FIELD");
  Clock::duration spent{};
  int stake = 25;
  for (auto _ : state) {
    stake = stake == 25 ? 50 : 25;
    MinMax::DirectlySetChipToIt(field, stake, Bet_Modifier_From::Server);
    world->Frame();
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(renderer.Render(world->scene(), frame, 0xFF000000));
    spent += Clock::now() - t0;
  }
  ReportDraw(state, Micros(spent) / static_cast<double>(state.iterations()), felt);
}

} // namespace

BENCHMARK(BM_TableFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableDraw1280x720)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableKeptUpToDate1280x720)->Unit(benchmark::kMillisecond);
