// One frame of a list that scrolls steadily through all its rows, down and back: its cost depends on
// the pool of row views, not on the number of rows. The two lists are measured interleaved in one
// run and their ratio printed, so that it can be judged on a busy machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SameRun.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "support/TestWorld.h"
#include "support/UiBox.h"
#include "ui/CellPrototype.h"
#include "ui/ICell.h"
#include "ui/IRecyclableScrollRectDataSource.h"
#include "ui/RecyclableScrollRect.h"
#include "ui/VerticalRecyclingSystem.h"

namespace {

using namespace platform::ui;

struct LabelRow : platform::Component, ICell {
  Text *label = nullptr;
};

struct Labels : IRecyclableScrollRectDataSource {
  std::vector<std::string> rows;
  int GetItemCount() override { return static_cast<int>(rows.size()); }
  void SetCell(ICell *cell, int dataID, int) override {
    static_cast<LabelRow *>(cell)->label->text = rows[dataID];
  }
};

void BM_ScrollingListFrame(benchmark::State &state) {
  TestWorld world;
  Labels labels;
  for (int i = 0; i < state.range(0); ++i)
    labels.rows.push_back("Table " + std::to_string(i));
  auto *canvas = CreateUIObject("Canvas");
  canvas->AddComponent<Canvas>();
  auto *list = UiBox(canvas, 100, 100, 400, 300, "List");
  list->AddComponent<Image>();
  list->AddComponent<RectMask2D>();
  auto *content = RectOf(CreateUIObject("Content", list));
  content->set_anchorMin({0, 1});
  content->set_anchorMax({1, 1});
  content->set_pivot({0.5f, 1});
  auto *view = list->AddComponent<RecyclableScrollRect>();
  view->content = content;
  view->movementType = ScrollRect::MovementType::Unrestricted;
  view->PrototypeCell = CellPrototype([](platform::GameObject *parent) {
    auto *row = UiBox(parent, 0, 0, 400, 50, "Row");
    row->AddComponent<Image>()->sprite = "panel";
    auto *cell = row->AddComponent<LabelRow>();
    cell->label = UiBox(row, 10, 10, 380, 30, "Label")->AddComponent<Text>();
    return row;
  });
  view->Initialize(&labels);
  world.Frames(2);

  // 37 units a frame, turning at either end of the list. While rows recycle the content keeps near
  // the pool, so it passes the pool's ends only at the list's own.
  auto *engine = dynamic_cast<VerticalRecyclingSystem *>(view->recyclingSystem());
  const float poolEnd = content->rect().height - 300;
  const int rows = static_cast<int>(labels.rows.size());
  float step = 37;
  int deepest = 0;
  for (auto _ : state) {
    const float y = content->anchoredPosition().y;
    if ((step > 0 && engine->currentItemCount == rows && y > poolEnd) || (step < 0 && y < 0))
      step = -step;
    content->set_anchoredPosition({content->anchoredPosition().x, y + step});
    world.Frame();
    deepest = std::max(deepest, engine->currentItemCount);
  }
  state.SetItemsProcessed(state.iterations());
  // How far down the pool reached: proof that the frames measured recycled rows all the way.
  state.counters["deepest_row"] = deepest;
}

} // namespace

// rows in the list; long enough for the frames to reach the end of 100,000 rows
BENCHMARK(BM_ScrollingListFrame)->Arg(100)->Arg(100'000)->MinTime(0.6)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"BM_ScrollingListFrame/100000", "BM_ScrollingListFrame/100", "at most 1.1: rows cost nothing"}});
}
