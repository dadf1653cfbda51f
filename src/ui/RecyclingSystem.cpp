/*
 * Holds the bookkeeping that the scroll engines share: building the pool, binding rows and
 * rotating the pool as a ring. _cellPool and _cachedCells run in parallel, one slot per row view,
 * and the first and last indices mark the ends of the ring in scroll order. ReadyToRecycle has to
 * succeed before a step moves or binds views. currentItemCount then advances or retreats by one
 * with each view taken.
 */
#include "ui/RecyclingSystem.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIObject.h"

using platform::Ref;
using platform::ui::Rect;
using platform::ui::RectTransform;
using platform::ui::Vector2;

RecyclingSystem::RecyclingSystem(CellPrototype prototypeCell, Ref<RectTransform> viewport,
                                 Ref<RectTransform> content, IRecyclableScrollRectDataSource *dataSource,
                                 bool isGrid)
    : DataSource(dataSource), Viewport(viewport), Content(content), PrototypeCell(std::move(prototypeCell)),
      IsGrid(isGrid) {}

void RecyclingSystem::AnchorAt(RectTransform &rt, Vector2 point) {
  // The size is read first because changing the anchors can change the rect; with both anchors on
  // one point, sizeDelta equals the size.
  const Vector2 size = rt.rect().size();
  rt.set_anchorMin(point);
  rt.set_anchorMax(point);
  rt.set_pivot(point);
  rt.set_sizeDelta(size);
}

bool RecyclingSystem::PoolIntact() const {
  return std::all_of(_cellPool.begin(), _cellPool.end(), [](const auto &cell) { return bool(cell); });
}

void RecyclingSystem::SetRecyclingBounds(Axis scrollAxis) {
  RectTransform *viewport = Viewport.get();
  if (!viewport)
    return;
  viewport->GetWorldCorners(_corners);
  // Corners 0 and 2 are opposite, bottom left and top right. With a height of 500 and a threshold
  // of 0.1, the bounds grow by 50 at each end to 600.
  const float width = _corners[2].x - _corners[0].x;
  const float height = _corners[2].y - _corners[0].y;
  if (scrollAxis == Axis::Horizontal) {
    const float threshold = RecyclingThreshold * width;
    _recyclableViewBounds = Rect(_corners[0].x - threshold, _corners[0].y, width + 2 * threshold, height);
  } else {
    const float threshold = RecyclingThreshold * height;
    _recyclableViewBounds = Rect(_corners[0].x, _corners[0].y - threshold, width, height + 2 * threshold);
  }
}

void RecyclingSystem::ClearPool() {
  for (auto &cell : _cellPool) {
    if (RectTransform *rt = cell.get()) {
      // Gone from view now, freed at the end of the frame.
      rt->gameObject()->SetActive(false);
      platform::Destroy(rt->gameObject());
    }
  }
  _cellPool.clear();
  _cachedCells.clear();
}

void RecyclingSystem::FillPool(RectTransform &content, bool reportMissingCell,
                               const std::function<void(RectTransform &, int)> &place) {
  // With 10 items and a MinPoolSize of 25, 10 views are built. Slot and data row both start at i,
  // which holds only if the pool was empty before.
  const int poolSize = std::min(MinPoolSize, ItemCount());
  bool reportedNoCell = false;
  for (int i = 0; i < poolSize && ItemCount() > i; ++i) {
    platform::GameObject *object = PrototypeCell.Build(content.gameObject());
    RectTransform *rt = platform::ui::RectOf(object);
    if (!rt) {
      platform::Debug::LogError("RecyclableScrollRect: the row template built no UI object");
      break;
    }
    object->SetActive(true);
    place(*rt, i);
    _cellPool.emplace_back(rt);
    ICell *cell = CellOf(*object);
    if (!cell && reportMissingCell && !reportedNoCell) {
      platform::Debug::LogError("RecyclableScrollRect: the row template has no cell component");
      reportedNoCell = true;
    }
    // A view without a cell still gets a holder, so both lists keep the same indices; Bind skips
    // the null.
    _cachedCells.push_back(CellHolder{cell, i});
    Bind(cell, i, i);
  }
}

void RecyclingSystem::ResetCounters(int &firstIndex, int &lastIndex) {
  currentItemCount = PoolSize();
  firstIndex = 0;
  lastIndex = PoolSize() - 1;
}

bool RecyclingSystem::ReadyToRecycle(Axis scrollAxis, int &firstIndex, int &lastIndex) {
  // An empty pool counts as intact, so it is tested separately; the modulo by PoolSize in the
  // steps needs at least one view.
  if (_recycling || _cellPool.empty() || !PoolIntact())
    return false;
  SetRecyclingBounds(scrollAxis);
  if (lastIndex >= PoolSize() || lastIndex < 0)
    lastIndex = PoolSize() - 1;
  if (firstIndex >= PoolSize() || firstIndex < 0)
    firstIndex = 0;
  return true;
}

// With 25 views showing rows 0 to 24, slot 0 takes row 25; last becomes 0, first 1 and the count
// 26. The caller makes sure that a next row exists.
void RecyclingSystem::TakeNextRow(int &firstIndex, int &lastIndex) {
  _cachedCells[firstIndex].dataID = currentItemCount;
  Bind(_cachedCells[firstIndex].cell, currentItemCount, firstIndex);
  lastIndex = firstIndex;
  firstIndex = (firstIndex + 1) % PoolSize();
  ++currentItemCount;
}

// Undoes TakeNextRow: from a count of 26 with last at 0, slot 0 gets row 25 - 25 = 0, first
// becomes 0 and last wraps to 24. The count must exceed the pool size beforehand, or the row would
// be negative.
void RecyclingSystem::TakePreviousRow(int &firstIndex, int &lastIndex) {
  --currentItemCount;
  const int dataID = currentItemCount - PoolSize();
  _cachedCells[lastIndex].dataID = dataID;
  Bind(_cachedCells[lastIndex].cell, dataID, lastIndex);
  firstIndex = lastIndex;
  lastIndex = (lastIndex - 1 + PoolSize()) % PoolSize();
}

void RecyclingSystem::ShiftPool(Vector2 offset) {
  // Each view is used without a null check, so the pool must be intact.
  for (auto &cell : _cellPool)
    cell->set_anchoredPosition(cell->anchoredPosition() + offset);
  if (RectTransform *content = Content.get())
    content->set_anchoredPosition(content->anchoredPosition() - offset);
}
