#pragma once
// The engine behind a recycling scroll view: it keeps a small pool of row views, moves the ones that
// leave the view to the other side and binds them to the next data rows.

#include <functional>
#include <memory>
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

class RecyclingSystem {
public:
  virtual ~RecyclingSystem() = default;

  IRecyclableScrollRectDataSource *DataSource = nullptr;
  // The bottom-reached signal.
  std::function<void()> System_HittedBottom;
  platform::Ref<platform::ui::RectTransform> Viewport;
  platform::Ref<platform::ui::RectTransform> Content;
  CellPrototype PrototypeCell;
  bool IsGrid = false;
  int MinPoolSize = 25;
  float RecyclingThreshold = 0.1f;

  float _cellWidth = 0;
  float _cellHeight = 0;
  std::vector<platform::Ref<platform::ui::RectTransform>> _cellPool;
  std::vector<CellHolder> _cachedCells;
  platform::ui::Rect _recyclableViewBounds;
  platform::ui::Vector3 _corners[4];
  bool _recycling = false;
  // One past the data index the last row view (bottom or right) shows: the pool shows the rows just
  // before it.
  int currentItemCount = 0;
  platform::ui::Vector2 zeroVector;

  // Lays the content out and builds the pool one frame later, then calls `onInitialized`.
  virtual platform::Routine InitCoroutine(std::function<void()> onInitialized) = 0;
  // Takes the content's movement since the last step; returns how far it shifted the content.
  virtual platform::ui::Vector2 OnValueChangedListener(platform::ui::Vector2 direction) = 0;
  virtual void Reset_Pool(const CellPrototype &prototype, bool trueReset) = 0;
  virtual void Refresh_List(bool toTop, bool ignoreTop) = 0;
  virtual void Refresh_TopList(int amount, bool ignoreTop) = 0;
  virtual platform::GameObject *Get_TopChild() = 0;
  virtual ICell *Get_CellByDataID(int dataID) = 0;

protected:
  using Axis = platform::ui::RectTransform::Axis;

  RecyclingSystem(CellPrototype prototypeCell, platform::Ref<platform::ui::RectTransform> viewport,
                  platform::Ref<platform::ui::RectTransform> content,
                  IRecyclableScrollRectDataSource *dataSource, bool isGrid);

  int ItemCount() const { return DataSource ? DataSource->GetItemCount() : 0; }
  void Bind(ICell *cell, int dataID, int rowID) const {
    if (DataSource && cell)
      DataSource->SetCell(cell, dataID, rowID);
  }
  // The row view's cell component, or null when it has none.
  static ICell *CellOf(const platform::GameObject &object) {
    for (const auto &component : object.components())
      if (auto *cell = dynamic_cast<ICell *>(component.get()); cell && !component->destroyed())
        return cell;
    return nullptr;
  }
  // Anchors and pivot at `point`, keeping the rect's size.
  static void AnchorAt(platform::ui::RectTransform &rt, platform::ui::Vector2 point);

  int PoolSize() const { return static_cast<int>(_cellPool.size()); }
  // False once a row view was destroyed from outside: the pool must not be moved or bound then.
  bool PoolIntact() const;
  // The viewport widened along the scroll axis, so row views recycle a little before they show.
  void SetRecyclingBounds(Axis scrollAxis);
  void ClearPool();
  // Builds up to MinPoolSize row views under `content`; `place(view, i)` sizes and places each one
  // before it is bound to data row i.
  void FillPool(platform::ui::RectTransform &content, bool reportMissingCell,
                const std::function<void(platform::ui::RectTransform &, int)> &place);
  void ResetCounters(int &firstIndex, int &lastIndex);
  // Refreshes the bounds and mends end indices a shrunk pool left behind; false when no step may run.
  bool ReadyToRecycle(Axis scrollAxis, int &firstIndex, int &lastIndex);
  // The first row view in scroll order, already moved past the last, takes the next data row.
  void TakeNextRow(int &firstIndex, int &lastIndex);
  // The last row view, already moved before the first, takes the data row before the pool.
  void TakePreviousRow(int &firstIndex, int &lastIndex);
  // Moves the row views by `offset` and the content back by as much, so nothing moves on screen.
  void ShiftPool(platform::ui::Vector2 offset);

  // The set-up routine outlives nothing: it checks this before touching the engine after a wait.
  std::weak_ptr<int> Alive() const { return alive_; }

private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
