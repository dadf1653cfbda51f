#pragma once
// A 400 x 300 list view at (100, 100) on a 1920 x 1080 canvas, with rows 400 x 50 built from a row
// template, and a data source that records every fill and every fill of a row that does not exist.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Component.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIObject.h"
#include "platform/ui/UiTestSupport.h"
#include "ui/CellPrototype.h"
#include "ui/ICell.h"
#include "ui/IRecyclableScrollRectDataSource.h"
#include "ui/RecyclableScrollRect.h"

struct Row : platform::Component, ICell {
  int shown = -1;
};

struct CountingSource : IRecyclableScrollRectDataSource {
  int count = 0;
  int fills = 0;
  std::vector<int> outOfRange;
  int GetItemCount() override { return count; }
  void SetCell(ICell *cell, int dataID, int) override {
    ++fills;
    if (dataID < 0 || dataID >= count)
      outOfRange.push_back(dataID);
    static_cast<Row *>(cell)->shown = dataID;
  }
};

struct RecyclingList {
  UiWorld ui;
  CountingSource source;
  RecyclableScrollRect *view = nullptr;
  platform::ui::RectTransform *content = nullptr;
  int built = 0;
  CellPrototype rowTemplate;

  // `setUp` runs after the view exists and before it wakes (as scene values would be set).
  explicit RecyclingList(int items, std::function<void(RecyclableScrollRect &)> setUp = {},
                         float rowWidth = 400, float rowHeight = 50) {
    source.count = items;
    rowTemplate = CellPrototype([this, rowWidth, rowHeight](platform::GameObject *parent) {
      ++built;
      auto *row = UiBox(parent, 0, 0, rowWidth, rowHeight, "Row");
      row->AddComponent<platform::ui::Image>();
      row->AddComponent<Row>();
      return row;
    });
    platform::Scene::Construction construction(ui.world.scene());
    auto *object = UiWorld::ImageBox("List", ui.canvas_object, 100, 100, 400, 300);
    object->AddComponent<platform::ui::RectMask2D>();
    auto *c = platform::ui::CreateUIObject("Content", object);
    content = platform::ui::RectOf(c);
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    content->set_sizeDelta({0, 300});
    view = object->AddComponent<RecyclableScrollRect>();
    view->content = content;
    view->PrototypeCell = rowTemplate;
    view->DataSource = &source;
    view->movementType = platform::ui::ScrollRect::MovementType::Clamped;
    if (setUp)
      setUp(*view);
  }

  // Live row views, top to bottom on screen (right to left for a sideways list is not needed).
  std::vector<Row *> Rows() const {
    std::vector<Row *> rows;
    for (auto *child : content->gameObject()->children())
      if (auto *row = child->GetComponent<Row>(); row && child->activeInHierarchy())
        rows.push_back(row);
    std::sort(rows.begin(), rows.end(), [](Row *a, Row *b) {
      return platform::ui::RectOf(a->gameObject())->position().y >
             platform::ui::RectOf(b->gameObject())->position().y;
    });
    return rows;
  }
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (auto *row : Rows())
      shown.push_back(row->shown);
    return shown;
  }
  int First() const {
    auto shown = Shown();
    return shown.empty() ? -1 : shown.front();
  }
  int Last() const {
    auto shown = Shown();
    return shown.empty() ? -1 : shown.back();
  }
  // Scrolls to the bottom of what the pool holds, one frame per step, until `done` or `steps` ran out.
  void ScrollDown(int steps, const std::function<bool()> &done = {}) {
    for (int i = 0; i < steps && !(done && done()); ++i) {
      view->set_verticalNormalizedPosition(0);
      ui.world.Frame();
    }
  }
  void ScrollUp(int steps, const std::function<bool()> &done = {}) {
    for (int i = 0; i < steps && !(done && done()); ++i) {
      view->set_verticalNormalizedPosition(1);
      ui.world.Frame();
    }
  }
};

// The rows on screen show consecutive data rows, each once, all of them existing.
inline testing::AssertionResult ShowsConsecutiveRows(const RecyclingList &list) {
  const auto shown = list.Shown();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] < 0 || shown[i] >= list.source.count)
      return testing::AssertionFailure() << "row " << i << " shows " << shown[i];
    if (i > 0 && shown[i] != shown[i - 1] + 1)
      return testing::AssertionFailure() << "row " << i << " shows " << shown[i] << " after " << shown[i - 1];
  }
  if (!list.source.outOfRange.empty())
    return testing::AssertionFailure() << "filled a missing row " << list.source.outOfRange.front();
  return testing::AssertionSuccess();
}
