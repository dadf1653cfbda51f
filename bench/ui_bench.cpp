// Drawing a UI tree of 500 widgets offscreen, and one raycast through it.
#include <benchmark/benchmark.h>

#include "platform/render/FrameBuffer.h"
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

platform::GameObject *Box(platform::GameObject *parent, float x, float y, float w, float h) {
  return UiBox(parent, x, y, w, h, "w");
}

// 50 panels of a sprite, a label, a button and 7 chips: 500 widgets in three levels.
struct Tree {
  TestWorld world;
  platform::GameObject *canvas;

  Tree() {
    Screen::SetSize(1280, 720);
    canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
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
      }
    }
  }
  ~Tree() { Screen::SetSize(1920, 1080); }
};

void BM_DrawTree(benchmark::State &state) {
  Tree tree;
  platform::render::FrameBuffer frame(1280, 720);
  platform::render::UIRenderer renderer;
  for (auto _ : state) {
    frame.Clear(0xFF0B5D3B);
    renderer.Draw(tree.world.scene(), frame);
  }
  state.SetItemsProcessed(state.iterations() * 500);
}

void BM_Raycast(benchmark::State &state) {
  Tree tree;
  // Over the last panel's first chip, so the cast walks past nearly every widget drawn after it.
  const Vector2 screen{1280 * 0.1f, 720 * 0.5f};
  for (auto _ : state) {
    auto hit = RaycastTop(tree.world.scene(), screen);
    benchmark::DoNotOptimize(hit);
  }
}

} // namespace

BENCHMARK(BM_DrawTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

namespace {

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
  platform::render::FrameBuffer frame(1280, 720);
  platform::render::UIRenderer renderer;
  for (auto _ : state) {
    frame.Clear(0xFF0B5D3B);
    renderer.Draw(world.scene(), frame);
  }
  state.SetItemsProcessed(state.iterations() * 200);
  Screen::SetSize(1920, 1080);
}

} // namespace

BENCHMARK(BM_DrawTexts)->Unit(benchmark::kMillisecond);
