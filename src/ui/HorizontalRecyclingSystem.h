#pragma once
// The recycling engine of a list that scrolls sideways, one row view per column or several stacked
// in a grid. It recycles as the vertical engine does, along x; it has no bottom-reached signal, and
// reloading, refreshing and the two row queries are not available on it.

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

class HorizontalRecyclingSystem : public RecyclingSystem {
public:
  HorizontalRecyclingSystem(CellPrototype prototypeCell, platform::Ref<platform::ui::RectTransform> viewport,
                            platform::Ref<platform::ui::RectTransform> content,
                            IRecyclableScrollRectDataSource *dataSource, bool isGrid, int rows);

  platform::Routine InitCoroutine(std::function<void()> onInitialized) override;
  platform::ui::Vector2 OnValueChangedListener(platform::ui::Vector2 direction) override;
  // Not available sideways: each logs an error and changes nothing.
  void Reset_Pool(const CellPrototype &prototype, bool trueReset) override;
  void Refresh_List(bool toTop, bool ignoreTop) override;
  void Refresh_TopList(int amount, bool ignoreTop) override;
  platform::GameObject *Get_TopChild() override;
  ICell *Get_CellByDataID(int dataID) override;

  int _rows = 1;
  float _cellWidth = 0;
  float _cellHeight = 0;
  std::vector<platform::Ref<platform::ui::RectTransform>> _cellPool;
  std::vector<CellHolder> _cachedCells;
  platform::ui::Rect _recyclableViewBounds;
  platform::ui::Vector3 _corners[4];
  bool _recycling = false;
  int currentItemCount = 0;
  int leftMostCellIndex = 0;
  int rightMostCellIndex = 0;
  int _leftMostCellRow = 0;
  int _RightMostCellRow = 0;
  platform::ui::Vector2 zeroVector;

private:
  void SetRecyclingBounds();
  void CreateCellPool();
  bool PoolIntact() const;
  int PoolSize() const { return static_cast<int>(_cellPool.size()); }
  platform::ui::Vector2 RecycleLeftToRight();
  platform::ui::Vector2 RecycleRightToLeft();
  float LeftEdge(int poolIndex) const;
  float RightEdge(int poolIndex) const;
  void ShiftPool(float dx);
};
