#pragma once
// The recycling engine of a list that scrolls up and down, one row view per row or several per row
// in a grid. The content is only as tall as the pool; the rest of the list is reached by moving the
// row views that leave the view to the other end and binding them to the next data rows.

#include <functional>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "ui/CellHolder.h"
#include "ui/CellPrototype.h"
#include "ui/ICell.h"
#include "ui/IRecyclableScrollRectDataSource.h"
#include "ui/RecyclingSystem.h"

class VerticalRecyclingSystem : public RecyclingSystem {
public:
  VerticalRecyclingSystem(CellPrototype prototypeCell, platform::Ref<platform::ui::RectTransform> viewport,
                          platform::Ref<platform::ui::RectTransform> content,
                          IRecyclableScrollRectDataSource *dataSource, bool isGrid, int coloumns);

  platform::Routine InitCoroutine(std::function<void()> onInitialized) override;
  platform::ui::Vector2 OnValueChangedListener(platform::ui::Vector2 direction) override;
  void Reset_Pool(const CellPrototype &prototype, bool trueReset) override;
  void Refresh_List(bool toTop, bool ignoreTop) override;
  void Refresh_TopList(int amount, bool ignoreTop) override;
  platform::GameObject *Get_TopChild() override;
  ICell *Get_CellByDataID(int dataID) override;

  int _coloumns = 1;
  float _cellWidth = 0;
  float _cellHeight = 0;
  std::vector<platform::Ref<platform::ui::RectTransform>> _cellPool;
  bool RecycleTop = false;
  std::vector<CellHolder> _cachedCells;
  platform::ui::Rect _recyclableViewBounds;
  platform::ui::Vector3 _corners[4];
  bool _recycling = false;
  // One past the data index the bottom row view shows: the pool shows the rows just above it.
  int currentItemCount = 0;
  int topMostCellIndex = 0;
  int bottomMostCellIndex = 0;
  int _topMostCellColoumn = 0;
  int _bottomMostCellColoumn = 0;
  platform::ui::Vector2 zeroVector;

private:
  void SetRecyclingBounds();
  void CreateCellPool();
  void ResetCounters();
  // Puts pool entry i in slot i showing data row i, the order a fresh pool has.
  void BindInOrder();
  bool PoolIntact() const;
  int PoolSize() const { return static_cast<int>(_cellPool.size()); }
  platform::ui::Vector2 SlotPosition(int slot) const;
  platform::ui::Vector2 RecycleTopToBottom();
  platform::ui::Vector2 RecycleBottomToTop();
  float TopEdge(int poolIndex) const;
  float BottomEdge(int poolIndex) const;
  void ShiftPool(float dy);
};
