#pragma once
// The recycling engine of a list that scrolls sideways, one row view per column or several stacked
// in a grid. It recycles as the vertical engine does, along x; it has no bottom-reached signal, and
// reloading, refreshing and the two row queries are not available on it.

#include <functional>

#include "platform/core/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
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
  int leftMostCellIndex = 0;
  int rightMostCellIndex = 0;
  int _leftMostCellRow = 0;
  int _RightMostCellRow = 0;

private:
  void CreateCellPool();
  platform::ui::Vector2 RecycleLeftToRight();
  platform::ui::Vector2 RecycleRightToLeft();
  float LeftEdge(int poolIndex) const;
  float RightEdge(int poolIndex) const;
};
