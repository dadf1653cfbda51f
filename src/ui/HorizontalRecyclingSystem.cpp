#include "ui/HorizontalRecyclingSystem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIObject.h"

using platform::Ref;
using platform::ui::Rect;
using platform::ui::RectTransform;
using platform::ui::Vector2;

namespace {

// Anchors and pivot at the left edge (middle or top), keeping the rect's size.
void AnchorAtLeft(RectTransform &rt, float y) {
  const Vector2 size = rt.rect().size();
  rt.set_anchorMin({0, y});
  rt.set_anchorMax({0, y});
  rt.set_pivot({0, y});
  rt.set_sizeDelta(size);
}

void NotAvailable(const char *what) {
  platform::Debug::LogError(std::string("RecyclableScrollRect: ") + what +
                            " is not implemented for a horizontal list");
}

} // namespace

HorizontalRecyclingSystem::HorizontalRecyclingSystem(CellPrototype prototypeCell, Ref<RectTransform> viewport,
                                                     Ref<RectTransform> content,
                                                     IRecyclableScrollRectDataSource *dataSource, bool isGrid,
                                                     int rows) {
  PrototypeCell = std::move(prototypeCell);
  Viewport = viewport;
  Content = content;
  DataSource = dataSource;
  IsGrid = isGrid;
  _rows = isGrid ? std::max(1, rows) : 1;
}

platform::Routine HorizontalRecyclingSystem::InitCoroutine(std::function<void()> onInitialized) {
  const auto alive = Alive();
  if (RectTransform *content = Content.get()) {
    AnchorAtLeft(*content, IsGrid ? 1.0f : 0.5f);
    content->set_anchoredPosition({0, 0});
  }
  co_await platform::NextFrame();
  if (alive.expired())
    co_return;
  SetRecyclingBounds();
  CreateCellPool();
  currentItemCount = PoolSize();
  leftMostCellIndex = 0;
  rightMostCellIndex = PoolSize() - 1;
  if (onInitialized)
    onInitialized();
}

void HorizontalRecyclingSystem::SetRecyclingBounds() {
  RectTransform *viewport = Viewport.get();
  if (!viewport)
    return;
  viewport->GetWorldCorners(_corners);
  const float threshold = RecyclingThreshold * (_corners[2].x - _corners[0].x);
  _recyclableViewBounds = Rect(_corners[0].x - threshold, _corners[0].y,
                               _corners[2].x - _corners[0].x + 2 * threshold, _corners[2].y - _corners[0].y);
}

bool HorizontalRecyclingSystem::PoolIntact() const {
  return std::all_of(_cellPool.begin(), _cellPool.end(), [](const auto &cell) { return bool(cell); });
}

void HorizontalRecyclingSystem::CreateCellPool() {
  for (auto &cell : _cellPool) {
    if (RectTransform *rt = cell.get()) {
      rt->gameObject()->SetActive(false);
      platform::Destroy(rt->gameObject());
    }
  }
  _cellPool.clear();
  _cachedCells.clear();
  _leftMostCellRow = 0;
  _RightMostCellRow = 0;
  RectTransform *content = Content.get();
  RectTransform *viewport = Viewport.get();
  if (!content || !viewport)
    return;

  _cellHeight = viewport->rect().height / static_cast<float>(_rows);
  const int poolSize = std::min(MinPoolSize, ItemCount());
  float x = 0;
  int row = 0;
  for (int i = 0; i < poolSize && ItemCount() > i; ++i) {
    platform::GameObject *object = PrototypeCell.Build(content->gameObject());
    RectTransform *rt = platform::ui::RectOf(object);
    if (!rt) {
      platform::Debug::LogError("RecyclableScrollRect: the row template built no UI object");
      break;
    }
    object->SetActive(true);
    if (i == 0) {
      const Vector2 size = rt->rect().size();
      _cellWidth = size.y > 0 ? size.x / size.y * _cellHeight : size.x;
    }
    AnchorAtLeft(*rt, IsGrid ? 1.0f : 0.5f);
    rt->set_sizeDelta({_cellWidth, _cellHeight});
    if (IsGrid) {
      rt->set_anchoredPosition({x, -_cellHeight * static_cast<float>(row)});
      if (++row >= _rows) {
        row = 0;
        x += _cellWidth;
      }
    } else {
      rt->set_anchoredPosition({x, 0});
      x += _cellWidth;
    }
    _cellPool.emplace_back(rt);
    ICell *cell = CellOf(*object);
    _cachedCells.push_back(CellHolder{cell, i});
    Bind(cell, i, i);
  }
  _RightMostCellRow = PoolSize() > 0 ? (PoolSize() - 1) % _rows : 0;
  const int columns = (PoolSize() + _rows - 1) / _rows;
  AnchorAtLeft(*content, IsGrid ? 1.0f : 0.5f);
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
  if (_recycling || _cellPool.empty() || !PoolIntact())
    return zeroVector;
  SetRecyclingBounds();
  if (rightMostCellIndex >= PoolSize() || rightMostCellIndex < 0)
    rightMostCellIndex = PoolSize() - 1;
  if (leftMostCellIndex >= PoolSize() || leftMostCellIndex < 0)
    leftMostCellIndex = 0;
  // Rows taken away under the shown ones: a sideways list cannot re-bind, so it stops recycling.
  if (ItemCount() < currentItemCount)
    return zeroVector;
  if (direction.x < 0 && LeftEdge(rightMostCellIndex) < _recyclableViewBounds.xMax() &&
      ItemCount() > currentItemCount)
    return RecycleLeftToRight();
  if (direction.x > 0 && currentItemCount > PoolSize() &&
      RightEdge(leftMostCellIndex) > _recyclableViewBounds.xMin())
    return RecycleRightToLeft();
  return zeroVector;
}

void HorizontalRecyclingSystem::ShiftPool(float dx) {
  for (auto &cell : _cellPool)
    cell->set_anchoredPosition(cell->anchoredPosition() + Vector2(dx, 0));
  if (RectTransform *content = Content.get())
    content->set_anchoredPosition(content->anchoredPosition() - Vector2(dx, 0));
}

Vector2 HorizontalRecyclingSystem::RecycleLeftToRight() {
  _recycling = true;
  int n = 0;
  const float columnWidth = _cellPool[leftMostCellIndex]->rect().width;
  while (RightEdge(leftMostCellIndex) < _recyclableViewBounds.xMin() && ItemCount() > currentItemCount) {
    RectTransform &left = *_cellPool[leftMostCellIndex];
    const RectTransform &right = *_cellPool[rightMostCellIndex];
    Vector2 position = left.anchoredPosition();
    if (IsGrid) {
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
    _cachedCells[leftMostCellIndex].dataID = currentItemCount;
    Bind(_cachedCells[leftMostCellIndex].cell, currentItemCount, leftMostCellIndex);
    rightMostCellIndex = leftMostCellIndex;
    leftMostCellIndex = (leftMostCellIndex + 1) % PoolSize();
    ++currentItemCount;
  }
  const float shift = static_cast<float>(n) * columnWidth;
  ShiftPool(-shift);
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
    --currentItemCount;
    const int dataID = currentItemCount - PoolSize();
    _cachedCells[rightMostCellIndex].dataID = dataID;
    Bind(_cachedCells[rightMostCellIndex].cell, dataID, rightMostCellIndex);
    leftMostCellIndex = rightMostCellIndex;
    rightMostCellIndex = (rightMostCellIndex - 1 + PoolSize()) % PoolSize();
  }
  const float shift = static_cast<float>(n) * columnWidth;
  ShiftPool(shift);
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
