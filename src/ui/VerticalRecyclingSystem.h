#pragma once
// The recycling engine of a list that scrolls up and down, one row view per row or several per row
// in a grid. The content is only as tall as the pool; the rest of the list is reached by moving the
// row views that leave the view to the other end and binding them to the next data rows.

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
  bool RecycleTop = false;
  int topMostCellIndex = 0;
  int bottomMostCellIndex = 0;
  int _topMostCellColoumn = 0;
  int _bottomMostCellColoumn = 0;

private:
  void CreateCellPool();
  // Puts pool entry i in slot i showing data row i, the order a fresh pool has.
  void BindInOrder();
  platform::ui::Vector2 SlotPosition(int slot) const;
  platform::ui::Vector2 RecycleTopToBottom();
  platform::ui::Vector2 RecycleBottomToTop();
  float TopEdge(int poolIndex) const;
  float BottomEdge(int poolIndex) const;
};
