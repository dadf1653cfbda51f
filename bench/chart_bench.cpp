// A frame with the CHART dialog of 10,000 points drawn in full, against the same frame without it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "SameRun.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/UIRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineChart.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "support/TestWorld.h"
#include "support/UiBox.h"

namespace {

using namespace platform::ui;

// The felt and a header of 20 labels; with the dialog, a panel with its texts and the chart.
struct ChartFrame {
  TestWorld world;
  explicit ChartFrame(bool dialog) {
    // Matches the 1280 by 720 buffer in Draw, while the boxes below are laid out on a 1920 by 1080
    // area.
    Screen::SetSize(1280, 720);
    auto *canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    UiBox(canvas, 0, 0, 1920, 1080, "felt")->AddComponent<Image>()->color = Color(0.04f, 0.36f, 0.23f);
    for (int i = 0; i < 20; ++i) {
      auto *label = UiBox(canvas, float(i) * 96, 0, 90, 60, "label")->AddComponent<Text>();
      label->text = "ROLLS " + std::to_string(i * 37);
    }
    // Stopping here leaves the baseline frame, so the two cases differ only by the dialog.
    if (!dialog)
      return;
    auto *panel = UiBox(canvas, 210, 140, 1500, 800, "dialog");
    auto *back = panel->AddComponent<Image>();
    back->sprite = "panel";
    back->color = Color(0.1f, 0.11f, 0.16f);
    for (int i = 0; i < 5; ++i)
      UiBox(panel, 60 + float(i) * 300, 100, 280, 40, "head")->AddComponent<Text>()->text = "+12,345";
    auto *chart = UiBox(panel, 40, 256, 1420, 414, "chart")->AddComponent<LineChart>();
    float running = 0;
    for (int i = 0; i < 10000; ++i) {
      // Rounded to a whole number, so the cast in the label loses nothing. The label shows this
      // single result, while the point is the running total.
      const float result = std::round(std::sin(i / 40.0f) * 60 + std::cos(i / 7.0f) * 25);
      running += result;
      // Six rolls to a shooter: i = 0 gives "s1r1: 25" and i = 7 starts with "s2r2".
      chart->AddLabel("s" + std::to_string(i / 6 + 1) + "r" + std::to_string(i % 6 + 1) + ": " +
                      std::to_string(static_cast<int>(result)));
      chart->AddPoint(running);
    }
    // The sine part of the total swings between about 0 and 4,800, so the line lies mostly in the
    // upper half.
    chart->SetAxis(-5000, 5000);
    chart->Redraw();
  }
  // The screen size is static and outlives the frame, so it is set to 1920 by 1080 again.
  ~ChartFrame() { Screen::SetSize(1920, 1080); }
};

// The scene is built before the loop and never stepped inside it, so only clearing and drawing are
// timed.
void Draw(benchmark::State &state, bool dialog) {
  ChartFrame frame(dialog);
  platform::render::FrameBuffer buffer(1280, 720);
  platform::render::UIRenderer renderer;
  for (auto _ : state) {
    buffer.Clear(0xFF000000);
    renderer.Draw(frame.world.scene(), buffer);
  }
}

void BM_FrameWithoutChart(benchmark::State &state) { Draw(state, false); }
void BM_FrameWithChart(benchmark::State &state) { Draw(state, true); }

} // namespace

BENCHMARK(BM_FrameWithoutChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithChart)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  // The names must match the registered functions exactly, since a ratio whose case is not found
  // is left out without a message.
  return bench::RunWithRatios(argc, argv,
                              {{"BM_FrameWithChart", "BM_FrameWithoutChart", "the dialog's 10,000 points"}});
}
