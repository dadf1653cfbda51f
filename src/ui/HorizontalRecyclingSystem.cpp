/*
 * Lays out a pool of row views along x and reuses them as the list scrolls. InitCoroutine must run
 * first: it sets the bounds, builds the pool and resets the counters that scrolling relies on.
 * After that OnValueChangedListener decides the direction, and a recycle method moves cells from
 * the end that left the bounds to the other end, binding them to the next or previous data rows.
 * The leftmost and rightmost grid rows are updated together with each move, so they keep
 * describing the two ends of the strip.
 */
#include "ui/HorizontalRecyclingSystem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Log.h"

using platform::Ref;
using platform::ui::RectTransform;
using platform::ui::Vector2;

namespace {

void NotAvailable(const char *what) {
  platform::Debug::LogError(std::string("RecyclableScrollRect: ") + what +
                            " is not implemented for a horizontal list");
}

} // namespace

// At least one row is kept, since _rows is used as a divisor and a modulus.
HorizontalRecyclingSystem::HorizontalRecyclingSystem(CellPrototype prototypeCell, Ref<RectTransform> viewport,
                                                     Ref<RectTransform> content,
                                                     IRecyclableScrollRectDataSource *dataSource, bool isGrid,
                                                     int rows)
    : RecyclingSystem(std::move(prototypeCell), viewport, content, dataSource, isGrid),
      _rows(isGrid ? std::max(1, rows) : 1) {}

platform::Routine HorizontalRecyclingSystem::InitCoroutine(std::function<void()> onInitialized) {
  // Taken before the wait, this token shows afterwards whether the engine was destroyed in the
  // meantime; no member may be touched if it was.
  const auto alive = Alive();
  if (RectTransform *content = Content.get()) {
    AnchorAt(*content, {0, IsGrid ? 1.0f : 0.5f});
    content->set_anchoredPosition({0, 0});
  }
  co_await platform::NextFrame();
  if (alive.expired())
    co_return;
  SetRecyclingBounds(Axis::Horizontal);
  CreateCellPool();
  ResetCounters(leftMostCellIndex, rightMostCellIndex);
  if (onInitialized)
    onInitialized();
}

void HorizontalRecyclingSystem::CreateCellPool() {
  ClearPool();
  _leftMostCellRow = 0;
  _RightMostCellRow = 0;
  RectTransform *content = Content.get();
  RectTransform *viewport = Viewport.get();
  if (!content || !viewport)
    return;

  _cellHeight = viewport->rect().height / static_cast<float>(_rows);
  float x = 0;
  int row = 0;
  FillPool(*content, /*reportMissingCell=*/false, [&](RectTransform &rt, int i) {
    // Only the first cell is measured, before it is resized: in a 300 high viewport with 3 rows, a
    // 200 by 80 cell becomes 250 by 100.
    if (i == 0) {
      const Vector2 size = rt.rect().size();
      _cellWidth = size.y > 0 ? size.x / size.y * _cellHeight : size.x;
    }
    AnchorAt(rt, {0, IsGrid ? 1.0f : 0.5f});
    rt.set_sizeDelta({_cellWidth, _cellHeight});
    if (IsGrid) {
      rt.set_anchoredPosition({x, -_cellHeight * static_cast<float>(row)});
      // Grid cells fill a column downwards before x moves on.
      if (++row >= _rows) {
        row = 0;
        x += _cellWidth;
      }
    } else {
      rt.set_anchoredPosition({x, 0});
      x += _cellWidth;
    }
  });
  // Ten cells in 3 rows end in row 0 of the fourth column: (10 - 1) % 3 = 0 and (10 + 3 - 1) / 3 =
  // 4.
  _RightMostCellRow = PoolSize() > 0 ? (PoolSize() - 1) % _rows : 0;
  const int columns = (PoolSize() + _rows - 1) / _rows;
  AnchorAt(*content, {0, IsGrid ? 1.0f : 0.5f});
  content->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                     _cellWidth * static_cast<float>(columns));
}

float HorizontalRecyclingSystem::LeftEdge(int poolIndex) const {
  return _cellPool[poolIndex]->GetWorldCorners()[0].x;
}

float HorizontalRecyclingSystem::RightEdge(int poolIndex) const {
  return _cellPool[poolIndex]->GetWorldCorners()[2].x;
}

Vector2 HorizontalRecyclingSystem::OnValueChangedListener(Vector2 direction) {
  if (!ReadyToRecycle(Axis::Horizontal, leftMostCellIndex, rightMostCellIndex))
    return zeroVector;
  // Rows taken away under the shown ones: a sideways list cannot re-bind, so it stops recycling.
  if (ItemCount() < currentItemCount)
    return zeroVector;
  // More cells are needed at the right once the last cell's left edge is inside the bounds and
  // further data rows remain.
  if (direction.x < 0 && LeftEdge(rightMostCellIndex) < _recyclableViewBounds.xMax() &&
      ItemCount() > currentItemCount)
    return RecycleLeftToRight();
  if (direction.x > 0 && currentItemCount > PoolSize() &&
      RightEdge(leftMostCellIndex) > _recyclableViewBounds.xMin())
    return RecycleRightToLeft();
  return zeroVector;
}

Vector2 HorizontalRecyclingSystem::RecycleLeftToRight() {
  _recycling = true;
  int n = 0;
  const float columnWidth = _cellPool[leftMostCellIndex]->rect().width;
  // A cell moves only when its right edge has passed the left bound, so cells still within the
  // bounds stay in place.
  while (RightEdge(leftMostCellIndex) < _recyclableViewBounds.xMin() && ItemCount() > currentItemCount) {
    RectTransform &left = *_cellPool[leftMostCellIndex];
    const RectTransform &right = *_cellPool[rightMostCellIndex];
    Vector2 position = left.anchoredPosition();
    if (IsGrid) {
      // With 3 rows, a last cell in row 2 wraps to row 0 and opens a new column; n counts columns
      // opened, not cells moved.
      if (++_RightMostCellRow >= _rows) {
        _RightMostCellRow = 0;
        position.x = right.anchoredPosition().x + _cellWidth;
        ++n;
      } else {
        position.x = right.anchoredPosition().x;
      }
      position.y = -_cellHeight * static_cast<float>(_RightMostCellRow);
      _leftMostCellRow = (_leftMostCellRow + 1) % _rows;
    } else {
      position.x = right.anchoredPosition().x + right.rect().width;
      ++n;
    }
    left.set_anchoredPosition(position);
    TakeNextRow(leftMostCellIndex, rightMostCellIndex);
  }
  // Two new columns of width 250 shift the pool by -500 and return +500, so the caller gets the
  // offset that balances the shift.
  const float shift = static_cast<float>(n) * columnWidth;
  ShiftPool({-shift, 0});
  _recycling = false;
  return {shift, 0};
}

Vector2 HorizontalRecyclingSystem::RecycleRightToLeft() {
  _recycling = true;
  int n = 0;
  const float columnWidth = _cellPool[leftMostCellIndex]->rect().width;
  while (LeftEdge(rightMostCellIndex) > _recyclableViewBounds.xMax() && currentItemCount > PoolSize()) {
    RectTransform &right = *_cellPool[rightMostCellIndex];
    const RectTransform &left = *_cellPool[leftMostCellIndex];
    Vector2 position = right.anchoredPosition();
    if (IsGrid) {
      // Adding _rows keeps the remainder from going negative: with 3 rows, row 0 steps back to row
      // 2, which means a new column on the left.
      _leftMostCellRow = (_leftMostCellRow - 1 + _rows) % _rows;
      if (_leftMostCellRow == _rows - 1) {
        position.x = left.anchoredPosition().x - _cellWidth;
        ++n;
      } else {
        position.x = left.anchoredPosition().x;
      }
      position.y = -_cellHeight * static_cast<float>(_leftMostCellRow);
      _RightMostCellRow = (_RightMostCellRow - 1 + _rows) % _rows;
    } else {
      position.x = left.anchoredPosition().x - left.rect().width;
      ++n;
    }
    right.set_anchoredPosition(position);
    TakePreviousRow(leftMostCellIndex, rightMostCellIndex);
  }
  const float shift = static_cast<float>(n) * columnWidth;
  ShiftPool({shift, 0});
  _recycling = false;
  return {-shift, 0};
}

void HorizontalRecyclingSystem::Reset_Pool(const CellPrototype &, bool) { NotAvailable("Reset_Pool"); }
void HorizontalRecyclingSystem::Refresh_List(bool, bool) { NotAvailable("Refresh_List"); }
void HorizontalRecyclingSystem::Refresh_TopList(int, bool) { NotAvailable("Refresh_TopList"); }

platform::GameObject *HorizontalRecyclingSystem::Get_TopChild() {
  NotAvailable("Get_TopChild");
  return nullptr;
}

ICell *HorizontalRecyclingSystem::Get_CellByDataID(int) {
  NotAvailable("Get_CellByDataID");
  return nullptr;
}
