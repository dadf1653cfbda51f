#include "ui/VerticalRecyclingSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIObject.h"

using platform::Ref;
using platform::ui::Rect;
using platform::ui::RectTransform;
using platform::ui::Vector2;
using platform::ui::Vector3;

namespace {

// Anchors and pivot at the top (centre or left), keeping the rect's size.
void AnchorAtTop(RectTransform &rt, float x) {
  const Vector2 size = rt.rect().size();
  rt.set_anchorMin({x, 1});
  rt.set_anchorMax({x, 1});
  rt.set_pivot({x, 1});
  rt.set_sizeDelta(size);
}

} // namespace

VerticalRecyclingSystem::VerticalRecyclingSystem(CellPrototype prototypeCell, Ref<RectTransform> viewport,
                                                 Ref<RectTransform> content,
                                                 IRecyclableScrollRectDataSource *dataSource, bool isGrid,
                                                 int coloumns) {
  PrototypeCell = std::move(prototypeCell);
  Viewport = viewport;
  Content = content;
  DataSource = dataSource;
  IsGrid = isGrid;
  _coloumns = isGrid ? std::max(1, coloumns) : 1;
}

platform::Routine VerticalRecyclingSystem::InitCoroutine(std::function<void()> onInitialized) {
  const auto alive = Alive();
  if (RectTransform *content = Content.get()) {
    AnchorAtTop(*content, 0.5f);
    content->set_anchoredPosition({0, 0});
  }
  co_await platform::NextFrame();
  if (alive.expired())
    co_return;
  SetRecyclingBounds();
  CreateCellPool();
  ResetCounters();
  if (onInitialized)
    onInitialized();
}

void VerticalRecyclingSystem::SetRecyclingBounds() {
  RectTransform *viewport = Viewport.get();
  if (!viewport)
    return;
  viewport->GetWorldCorners(_corners);
  const float threshold = RecyclingThreshold * (_corners[2].y - _corners[0].y);
  _recyclableViewBounds = Rect(_corners[0].x, _corners[0].y - threshold, _corners[2].x - _corners[0].x,
                               _corners[2].y - _corners[0].y + 2 * threshold);
}

bool VerticalRecyclingSystem::PoolIntact() const {
  return std::all_of(_cellPool.begin(), _cellPool.end(), [](const auto &cell) { return bool(cell); });
}

Vector2 VerticalRecyclingSystem::SlotPosition(int slot) const {
  if (!IsGrid)
    return {0, -_cellHeight * static_cast<float>(slot)};
  return {_cellWidth * static_cast<float>(slot % _coloumns),
          -_cellHeight * static_cast<float>(slot / _coloumns)};
}

void VerticalRecyclingSystem::CreateCellPool() {
  for (auto &cell : _cellPool) {
    if (RectTransform *rt = cell.get()) {
      // Gone from view now, freed at the end of the frame.
      rt->gameObject()->SetActive(false);
      platform::Destroy(rt->gameObject());
    }
  }
  _cellPool.clear();
  _cachedCells.clear();
  _topMostCellColoumn = 0;
  _bottomMostCellColoumn = 0;
  RectTransform *content = Content.get();
  RectTransform *viewport = Viewport.get();
  if (!content || !viewport)
    return;

  _cellWidth = viewport->rect().width / static_cast<float>(_coloumns);
  const int poolSize = std::min(MinPoolSize, ItemCount());
  bool reportedNoCell = false;
  for (int i = 0; i < poolSize && ItemCount() > i; ++i) {
    platform::GameObject *object = PrototypeCell.Build(content->gameObject());
    RectTransform *rt = platform::ui::RectOf(object);
    if (!rt) {
      platform::Debug::LogError("RecyclableScrollRect: the row template built no UI object");
      break;
    }
    object->SetActive(true);
    if (i == 0) {
      // The template's proportions hold at the width the viewport gives.
      const Vector2 size = rt->rect().size();
      _cellHeight = size.x > 0 ? size.y / size.x * _cellWidth : size.y;
    }
    AnchorAtTop(*rt, IsGrid ? 0.0f : 0.5f);
    rt->set_sizeDelta({_cellWidth, _cellHeight});
    rt->set_anchoredPosition(SlotPosition(i));
    _cellPool.emplace_back(rt);
    ICell *cell = CellOf(*object);
    if (!cell && !reportedNoCell) {
      platform::Debug::LogError("RecyclableScrollRect: the row template has no cell component");
      reportedNoCell = true;
    }
    _cachedCells.push_back(CellHolder{cell, i});
    Bind(cell, i, i);
  }
  _bottomMostCellColoumn = PoolSize() > 0 ? (PoolSize() - 1) % _coloumns : 0;

  const int rows = (PoolSize() + _coloumns - 1) / _coloumns;
  AnchorAtTop(*content, 0.5f);
  content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, _cellHeight * static_cast<float>(rows));
}

void VerticalRecyclingSystem::ResetCounters() {
  currentItemCount = PoolSize();
  topMostCellIndex = 0;
  bottomMostCellIndex = PoolSize() - 1;
}

void VerticalRecyclingSystem::BindInOrder() {
  for (int i = 0; i < PoolSize(); ++i) {
    _cellPool[i]->set_anchoredPosition(SlotPosition(i));
    _cachedCells[i].dataID = i;
    Bind(_cachedCells[i].cell, i, i);
  }
  ResetCounters();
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
  if (_recycling || _cellPool.empty() || !PoolIntact())
    return zeroVector;
  SetRecyclingBounds();
  if (bottomMostCellIndex >= PoolSize() || bottomMostCellIndex < 0)
    bottomMostCellIndex = PoolSize() - 1;
  if (topMostCellIndex >= PoolSize() || topMostCellIndex < 0)
    topMostCellIndex = 0;
  // Rows taken away under the shown ones: bind the pool to rows that still exist before moving on.
  if (ItemCount() < currentItemCount) {
    Refresh_List(false, true);
    return zeroVector;
  }
  if (direction.y > 0 && TopEdge(bottomMostCellIndex) > _recyclableViewBounds.yMin()) {
    if (ItemCount() > currentItemCount)
      return RecycleTopToBottom();
    if (System_HittedBottom)
      System_HittedBottom();
    return zeroVector;
  }
  if (direction.y < 0 && currentItemCount > PoolSize() &&
      BottomEdge(topMostCellIndex) < _recyclableViewBounds.yMax())
    return RecycleBottomToTop();
  return zeroVector;
}

void VerticalRecyclingSystem::ShiftPool(float dy) {
  for (auto &cell : _cellPool)
    cell->set_anchoredPosition(cell->anchoredPosition() + Vector2(0, dy));
  if (RectTransform *content = Content.get())
    content->set_anchoredPosition(content->anchoredPosition() - Vector2(0, dy));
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
    _cachedCells[topMostCellIndex].dataID = currentItemCount;
    Bind(_cachedCells[topMostCellIndex].cell, currentItemCount, topMostCellIndex);
    bottomMostCellIndex = topMostCellIndex;
    topMostCellIndex = (topMostCellIndex + 1) % PoolSize();
    ++currentItemCount;
  }
  const float shift = static_cast<float>(n) * rowHeight;
  ShiftPool(shift);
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
    --currentItemCount;
    const int dataID = currentItemCount - PoolSize();
    _cachedCells[bottomMostCellIndex].dataID = dataID;
    Bind(_cachedCells[bottomMostCellIndex].cell, dataID, bottomMostCellIndex);
    topMostCellIndex = bottomMostCellIndex;
    bottomMostCellIndex = (bottomMostCellIndex - 1 + PoolSize()) % PoolSize();
  }
  const float shift = static_cast<float>(n) * rowHeight;
  ShiftPool(-shift);
  _recycling = false;
  return {0, shift};
}

void VerticalRecyclingSystem::Reset_Pool(const CellPrototype &prototype, bool trueReset) {
  const int count = ItemCount();
  const int holders = static_cast<int>(_cachedCells.size());
  if (!trueReset && prototype == PrototypeCell && PoolIntact() &&
      (count == holders || (holders >= MinPoolSize && holders <= count))) {
    BindInOrder();
    return;
  }
  PrototypeCell = prototype;
  CreateCellPool();
  ResetCounters();
}

void VerticalRecyclingSystem::Refresh_List(bool toTop, bool ignoreTop) {
  const int count = ItemCount();
  const int holders = static_cast<int>(_cachedCells.size());
  if (count > MinPoolSize) {
    if (holders < MinPoolSize || !PoolIntact()) {
      Reset_Pool(PrototypeCell, false);
      return;
    }
    if (!ignoreTop && currentItemCount == holders)
      return;
    if (toTop)
      currentItemCount = holders;
    // Data that shrank under the shown rows ends the pool at the last row that still exists.
    currentItemCount = std::min(currentItemCount, count);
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
  ItemCount();
  Refresh_List(true, ignoreTop);
}

platform::GameObject *VerticalRecyclingSystem::Get_TopChild() {
  if (_cachedCells.empty() || topMostCellIndex < 0 || topMostCellIndex >= PoolSize())
    return nullptr;
  RectTransform *rt = _cellPool[topMostCellIndex].get();
  return rt ? rt->gameObject() : nullptr;
}

ICell *VerticalRecyclingSystem::Get_CellByDataID(int dataID) {
  // A row view destroyed from outside leaves its holder behind; its cell is never handed out.
  for (std::size_t i = 0; i < _cachedCells.size() && i < _cellPool.size(); ++i)
    if (_cachedCells[i].dataID == dataID && _cellPool[i])
      return _cachedCells[i].cell;
  return nullptr;
}
