// Drawing the UI offscreen: the felt alone, a tree of 500 widgets over it drawn in full, the same tree
// kept up to date while one widget moves, and while nothing changes; a screen of 200 texts; one
// raycast through the 500 widgets. The drawings are compared with the felt-only frame of the same run.
#include <benchmark/benchmark.h>

#include "SameRun.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/PlaceholderScene.h"
#include "platform/render/UIRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "support/TestWorld.h"
#include "support/UiBox.h"

namespace {

using namespace platform::ui;
using platform::render::FrameBuffer;
using platform::render::UIRenderer;

constexpr std::uint32_t kBlack = 0xFF000000;

platform::GameObject *Box(platform::GameObject *parent, float x, float y, float w, float h) {
  return UiBox(parent, x, y, w, h, "w");
}

// The table's felt over the whole canvas and, unless `feltOnly`, 50 panels of a sprite, a label, a
// button and 7 chips: 500 widgets in three levels, every fifth panel faded.
struct Tree {
  TestWorld world;
  platform::GameObject *canvas;
  RectTransform *moving = nullptr; // a chip of a panel in the middle

  explicit Tree(bool feltOnly = false) {
    Screen::SetSize(1280, 720);
    canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto *felt = Box(canvas, 0, 0, 1920, 1080)->AddComponent<Image>();
    felt->color = Color::FromRgba32(platform::render::kFeltColor << 8 | 0xFF);
    if (feltOnly)
      return;
    const char *chips[] = {"chip_1", "chip_5", "chip_25", "chip_100", "chip_500", "chip_1000", "dice_red_5"};
    for (int p = 0; p < 50; ++p) {
      auto *panel = Box(canvas, float(p % 10) * 190, float(p / 10) * 210, 180, 200);
      panel->AddComponent<CanvasGroup>()->alpha = p % 5 == 0 ? 0.8f : 1.0f;
      auto *bg = panel->AddComponent<Image>();
      bg->sprite = "panel";
      bg->color = Color(0.2f, 0.3f, 0.4f);
      auto *label = Box(panel, 10, 160, 160, 30)->AddComponent<Text>();
      label->text = "<b>Table</b> " + std::to_string(p) + " <color=yellow>$1,250</color>";
      label->fontSize = 18;
      auto *button = Box(panel, 10, 110, 160, 40);
      button->AddComponent<Image>()->sprite = "button_rounded";
      button->AddComponent<Button>();
      for (int c = 0; c < 7; ++c) {
        auto *chip =
            Box(panel, 10 + float(c % 4) * 40, 10 + float(c / 4) * 45, 36, 36)->AddComponent<Image>();
        chip->sprite = chips[c];
        if (p == 24 && c == 2)
          moving = chip->rectTransform();
      }
    }
  }
  ~Tree() { Screen::SetSize(1920, 1080); }
};

// A whole frame: cleared and drawn over.
void DrawInFull(benchmark::State &state, Tree &tree) {
  FrameBuffer frame(1280, 720);
  UIRenderer renderer;
  for (auto _ : state) {
    frame.Clear(kBlack);
    renderer.Draw(tree.world.scene(), frame);
  }
}

void BM_FeltOnly(benchmark::State &state) {
  Tree tree(true);
  DrawInFull(state, tree);
}

void BM_DrawTree(benchmark::State &state) {
  Tree tree;
  DrawInFull(state, tree);
  state.SetItemsProcessed(state.iterations() * 500);
}

// Frames kept up to date, once the unchanged widgets have settled into the background layer.
void KeepUpToDate(benchmark::State &state, bool move) {
  Tree tree;
  FrameBuffer frame(1280, 720);
  UIRenderer renderer;
  for (int i = 0; i <= UIRenderer::kSettleFrames; ++i)
    renderer.Render(tree.world.scene(), frame, kBlack);
  long frames = 0;
  for (auto _ : state) {
    if (move) // back and forth over its neighbours, 3 units a frame
      tree.moving->set_anchoredPosition(tree.moving->anchoredPosition() +
                                        Vector2((frames++ / 20) % 2 == 0 ? 3.0f : -3.0f, 0));
    benchmark::DoNotOptimize(renderer.Render(tree.world.scene(), frame, kBlack));
  }
}

void BM_MovingWidget(benchmark::State &state) { KeepUpToDate(state, true); }
void BM_UnchangedFrame(benchmark::State &state) { KeepUpToDate(state, false); }

void BM_Raycast(benchmark::State &state) {
  Tree tree;
  // Over the last panel's first chip, so the cast walks past nearly every widget drawn after it.
  const Vector2 screen{1280 * 0.1f, 720 * 0.5f};
  for (auto _ : state) {
    auto hit = RaycastTop(tree.world.scene(), screen);
    benchmark::DoNotOptimize(hit);
  }
}

// The lobby's worst case: a screen of rows that are mostly text.
void BM_DrawTexts(benchmark::State &state) {
  TestWorld world;
  Screen::SetSize(1280, 720);
  auto *canvas = CreateUIObject("Canvas");
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < 200; ++i) {
    auto *text = Box(canvas, float(i % 5) * 380, float(i / 5) * 27, 370, 26)->AddComponent<Text>();
    text->text = "Table " + std::to_string(i) + " <b>$" + std::to_string(i * 25) + "</b> players 4/6";
    text->fontSize = 20;
  }
  FrameBuffer frame(1280, 720);
  UIRenderer renderer;
  for (auto _ : state) {
    frame.Clear(0xFF0B5D3B);
    renderer.Draw(world.scene(), frame);
  }
  state.SetItemsProcessed(state.iterations() * 200);
  Screen::SetSize(1920, 1080);
}

} // namespace

BENCHMARK(BM_FeltOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovingWidget)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawTexts)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"BM_DrawTree", "BM_FeltOnly", "the tree drawn in full"},
       {"BM_MovingWidget", "BM_FeltOnly", "one widget moving over the unchanged tree"},
       {"BM_UnchangedFrame", "BM_FeltOnly", "nothing changed"}});
}
