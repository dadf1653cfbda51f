#pragma once
// The engine behind a recycling scroll view: it keeps a small pool of row views, moves the ones that
// leave the view to the other side and binds them to the next data rows.

#include <functional>
#include <memory>

#include "platform/core/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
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
  // The set-up routine outlives nothing: it checks this before touching the engine after a wait.
  std::weak_ptr<int> Alive() const { return alive_; }

private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
