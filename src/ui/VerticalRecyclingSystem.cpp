/*
 * Shows a long vertical list or grid through a pool of cells, moving those that leave one edge to
 * the other. InitCoroutine comes first: it sets the view bounds and builds the pool. Scrolling
 * then enters OnValueChangedListener, which recycles cells and returns an offset for the caller.
 * One index names the same cell in _cellPool and _cachedCells; topMostCellIndex and
 * bottomMostCellIndex mark the ends of that ring, and currentItemCount is one past the data row of
 * the bottom cell. Reset_Pool and Refresh_List rebind or rebuild after data changes.
 */
#include "ui/VerticalRecyclingSystem.h"

#include <algorithm>
#include <cstddef>
#include <utility>

using platform::Ref;
using platform::ui::RectTransform;
using platform::ui::Vector2;

// A plain list is treated as one column whatever coloumns says, and a grid gets at least one, so
// dividing by _coloumns is never by zero.
VerticalRecyclingSystem::VerticalRecyclingSystem(CellPrototype prototypeCell, Ref<RectTransform> viewport,
                                                 Ref<RectTransform> content,
                                                 IRecyclableScrollRectDataSource *dataSource, bool isGrid,
                                                 int coloumns)
    : RecyclingSystem(std::move(prototypeCell), viewport, content, dataSource, isGrid),
      _coloumns(isGrid ? std::max(1, coloumns) : 1) {}

platform::Routine VerticalRecyclingSystem::InitCoroutine(std::function<void()> onInitialized) {
  // Taken before the wait, because this object may be destroyed during that frame; the check
  // afterwards leaves without touching a member.
  const auto alive = Alive();
  if (RectTransform *content = Content.get()) {
    AnchorAt(*content, {0.5f, 1});
    content->set_anchoredPosition({0, 0});
  }
  co_await platform::NextFrame();
  if (alive.expired())
    co_return;
  SetRecyclingBounds(Axis::Vertical);
  CreateCellPool();
  ResetCounters(topMostCellIndex, bottomMostCellIndex);
  if (onInitialized)
    onInitialized();
}

// Slots fill left to right, then down. With 3 columns slot 7 is column 1 of row 2, so x is one
// cell width and y is minus two cell heights.
Vector2 VerticalRecyclingSystem::SlotPosition(int slot) const {
  if (!IsGrid)
    return {0, -_cellHeight * static_cast<float>(slot)};
  return {_cellWidth * static_cast<float>(slot % _coloumns),
          -_cellHeight * static_cast<float>(slot / _coloumns)};
}

void VerticalRecyclingSystem::CreateCellPool() {
  ClearPool();
  _topMostCellColoumn = 0;
  _bottomMostCellColoumn = 0;
  RectTransform *content = Content.get();
  RectTransform *viewport = Viewport.get();
  if (!content || !viewport)
    return;

  _cellWidth = viewport->rect().width / static_cast<float>(_coloumns);
  FillPool(*content, /*reportMissingCell=*/true, [this](RectTransform &rt, int i) {
    // Cell 0 fixes the height for the rest: a 200 by 50 template in a 400 wide column gives 50 /
    // 200 * 400 = 100. A template without width keeps its own height, which avoids dividing by
    // zero.
    if (i == 0) {
      // The template's proportions hold at the width the viewport gives.
      const Vector2 size = rt.rect().size();
      _cellHeight = size.x > 0 ? size.y / size.x * _cellWidth : size.y;
    }
    AnchorAt(rt, {IsGrid ? 0.0f : 0.5f, 1});
    rt.set_sizeDelta({_cellWidth, _cellHeight});
    rt.set_anchoredPosition(SlotPosition(i));
  });
  _bottomMostCellColoumn = PoolSize() > 0 ? (PoolSize() - 1) % _coloumns : 0;

  // Rounds up so that a part-filled last row counts: 8 cells in 3 columns give (8 + 2) / 3 = 3
  // rows.
  const int rows = (PoolSize() + _coloumns - 1) / _coloumns;
  AnchorAt(*content, {0.5f, 1});
  content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, _cellHeight * static_cast<float>(rows));
}

// Returns the existing pool to its opening state, cell i at slot i showing row i, without creating
// views. Callers first check that the pool is intact and that there are at least as many data rows
// as cells.
void VerticalRecyclingSystem::BindInOrder() {
  for (int i = 0; i < PoolSize(); ++i) {
    _cellPool[i]->set_anchoredPosition(SlotPosition(i));
    _cachedCells[i].dataID = i;
    Bind(_cachedCells[i].cell, i, i);
  }
  ResetCounters(topMostCellIndex, bottomMostCellIndex);
  _topMostCellColoumn = 0;
  _bottomMostCellColoumn = PoolSize() > 0 ? (PoolSize() - 1) % _coloumns : 0;
}

float VerticalRecyclingSystem::TopEdge(int poolIndex) const {
  return _cellPool[poolIndex]->GetWorldCorners()[1].y;
}

float VerticalRecyclingSystem::BottomEdge(int poolIndex) const {
  return _cellPool[poolIndex]->GetWorldCorners()[0].y;
}

Vector2 VerticalRecyclingSystem::OnValueChangedListener(Vector2 direction) {
  if (!ReadyToRecycle(Axis::Vertical, topMostCellIndex, bottomMostCellIndex))
    return zeroVector;
  // Rows taken away under the shown ones: bind the pool to rows that still exist before moving on.
  if (ItemCount() < currentItemCount) {
    Refresh_List(false, true);
    return zeroVector;
  }
  // Recycling starts once the bottom cell's top edge has risen above the lower bound. With no rows
  // left the bottom is reported instead, possibly on many calls in a row, so the handler must
  // accept repeats.
  if (direction.y > 0 && TopEdge(bottomMostCellIndex) > _recyclableViewBounds.yMin()) {
    if (ItemCount() > currentItemCount)
      return RecycleTopToBottom();
    if (System_HittedBottom)
      System_HittedBottom();
    return zeroVector;
  }
  // Earlier rows remain only while the count exceeds the pool: with 10 cells and a count of 10,
  // row 0 is already shown.
  if (direction.y < 0 && currentItemCount > PoolSize() &&
      BottomEdge(topMostCellIndex) < _recyclableViewBounds.yMax())
    return RecycleBottomToTop();
  return zeroVector;
}

Vector2 VerticalRecyclingSystem::RecycleTopToBottom() {
  _recycling = true;
  RecycleTop = true;
  int n = 0;
  const float rowHeight = _cellPool[topMostCellIndex]->rect().height;
  while (BottomEdge(topMostCellIndex) > _recyclableViewBounds.yMax() && ItemCount() > currentItemCount) {
    RectTransform &top = *_cellPool[topMostCellIndex];
    const RectTransform &bottom = *_cellPool[bottomMostCellIndex];
    Vector2 position = top.anchoredPosition();
    if (IsGrid) {
      // A new row starts only when the column wraps: with 3 columns, the cell after column 2 goes
      // to column 0 one height lower and n grows. Otherwise it joins the bottom cell's row, so n
      // counts rows, not moved cells.
      if (++_bottomMostCellColoumn >= _coloumns) {
        _bottomMostCellColoumn = 0;
        position.y = bottom.anchoredPosition().y - _cellHeight;
        ++n;
      } else {
        position.y = bottom.anchoredPosition().y;
      }
      position.x = _cellWidth * static_cast<float>(_bottomMostCellColoumn);
      _topMostCellColoumn = (_topMostCellColoumn + 1) % _coloumns;
    } else {
      position.y = bottom.anchoredPosition().y - bottom.rect().height;
      ++n;
    }
    top.set_anchoredPosition(position);
    TakeNextRow(topMostCellIndex, bottomMostCellIndex);
  }
  // Two added rows of height 100 shift the pool by 200, and the caller gets the opposite, -200.
  const float shift = static_cast<float>(n) * rowHeight;
  ShiftPool({0, shift});
  _recycling = false;
  if (ItemCount() <= currentItemCount && System_HittedBottom)
    System_HittedBottom();
  return {0, -shift};
}

Vector2 VerticalRecyclingSystem::RecycleBottomToTop() {
  _recycling = true;
  RecycleTop = false;
  int n = 0;
  const float rowHeight = _cellPool[topMostCellIndex]->rect().height;
  while (TopEdge(bottomMostCellIndex) < _recyclableViewBounds.yMin() && currentItemCount > PoolSize()) {
    RectTransform &bottom = *_cellPool[bottomMostCellIndex];
    const RectTransform &top = *_cellPool[topMostCellIndex];
    Vector2 position = bottom.anchoredPosition();
    if (IsGrid) {
      // Adding _coloumns keeps the remainder from going negative: from column 0 of 3 this gives 2,
      // and arriving at the last column means a new row above.
      _topMostCellColoumn = (_topMostCellColoumn - 1 + _coloumns) % _coloumns;
      if (_topMostCellColoumn == _coloumns - 1) {
        position.y = top.anchoredPosition().y + _cellHeight;
        ++n;
      } else {
        position.y = top.anchoredPosition().y;
      }
      position.x = _cellWidth * static_cast<float>(_topMostCellColoumn);
      _bottomMostCellColoumn = (_bottomMostCellColoumn - 1 + _coloumns) % _coloumns;
    } else {
      position.y = top.anchoredPosition().y + top.rect().height;
      ++n;
    }
    bottom.set_anchoredPosition(position);
    TakePreviousRow(topMostCellIndex, bottomMostCellIndex);
  }
  const float shift = static_cast<float>(n) * rowHeight;
  ShiftPool({0, -shift});
  _recycling = false;
  return {0, shift};
}

void VerticalRecyclingSystem::Reset_Pool(const CellPrototype &prototype, bool trueReset) {
  const int count = ItemCount();
  const int holders = static_cast<int>(_cachedCells.size());
  // Views are reused when the template is unchanged, the pool is intact and the cells fit the
  // data. If MinPoolSize were 10, 12 cells would serve 12 or 50 rows, but 11 rows would rebuild
  // the pool.
  if (!trueReset && prototype == PrototypeCell && PoolIntact() &&
      (count == holders || (holders >= MinPoolSize && holders <= count))) {
    BindInOrder();
    return;
  }
  PrototypeCell = prototype;
  CreateCellPool();
  ResetCounters(topMostCellIndex, bottomMostCellIndex);
}

void VerticalRecyclingSystem::Refresh_List(bool toTop, bool ignoreTop) {
  const int count = ItemCount();
  const int holders = static_cast<int>(_cachedCells.size());
  if (count > MinPoolSize) {
    if (holders < MinPoolSize || !PoolIntact()) {
      Reset_Pool(PrototypeCell, false);
      return;
    }
    // A count equal to the pool size means the list is at its top; unless ignoreTop is set,
    // nothing is rebound then.
    if (!ignoreTop && currentItemCount == holders)
      return;
    if (toTop)
      currentItemCount = holders;
    // Data that shrank under the shown rows ends the pool at the last row that still exists.
    currentItemCount = std::min(currentItemCount, count);
    // Walks the ring upward from the bottom cell, one row less per cell, and leaves positions
    // alone. With 5 cells, the bottom at index 1 and a count of 20, indices 1, 0, 4, 3, 2 take
    // rows 19 down to 15.
    int dataID = currentItemCount - 1;
    int poolIndex = std::clamp(bottomMostCellIndex, 0, holders - 1);
    for (int visited = 0; visited < holders; ++visited) {
      _cachedCells[poolIndex].dataID = dataID;
      Bind(_cachedCells[poolIndex].cell, dataID, poolIndex);
      --dataID;
      poolIndex = (poolIndex - 1 + holders) % holders;
    }
    return;
  }
  if (count == holders && PoolIntact())
    BindInOrder();
  else
    Reset_Pool(PrototypeCell, false);
}

void VerticalRecyclingSystem::Refresh_TopList(int /*amount*/, bool ignoreTop) {
  Refresh_List(true, ignoreTop);
}

platform::GameObject *VerticalRecyclingSystem::Get_TopChild() {
  if (_cachedCells.empty() || topMostCellIndex < 0 || topMostCellIndex >= PoolSize())
    return nullptr;
  RectTransform *rt = _cellPool[topMostCellIndex].get();
  return rt ? rt->gameObject() : nullptr;
}

// Gives null for a row that no cell holds at the moment, so callers must expect that even for a
// valid dataID.
ICell *VerticalRecyclingSystem::Get_CellByDataID(int dataID) {
  // A row view destroyed from outside leaves its holder behind; its cell is never handed out.
  for (std::size_t i = 0; i < _cachedCells.size() && i < _cellPool.size(); ++i)
    if (_cachedCells[i].dataID == dataID && _cellPool[i])
      return _cachedCells[i].cell;
  return nullptr;
}
