#pragma once
// The scroll view of the game's long lists: the engine's scroll view with a recycling engine, so at
// most a small pool of row views exists whatever the number of rows. Its rows come from a data source
// (in practice a lazy-paging list); scrolling past the last row raises the bottom-reached signal.

#include <functional>
#include <memory>
#include <optional>

#include "platform/scene/GameObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIEvent.h"
#include "ui/CellPrototype.h"
#include "ui/ICell.h"
#include "ui/IRecyclableScrollRectDataSource.h"
#include "ui/RecyclingSystem.h"

class RecyclableScrollRect : public platform::ui::ScrollRect {
public:
  enum class DirectionType { Vertical = 0, Horizontal = 1 };

  IRecyclableScrollRectDataSource *DataSource = nullptr;
  bool IsGrid = false;
  CellPrototype PrototypeCell;
  bool SelfInitialize = true;
  DirectionType Direction = DirectionType::Vertical;

  // Columns of a grid (rows of a sideways one); never fewer than 2.
  int Segments() const { return _segments; }
  void set_Segments(int value) { _segments = value > 2 ? value : 2; }

  void Start() override;

  void Initialize(IRecyclableScrollRectDataSource *dataSource);
  // The bottom-reached signal.
  void InitializeActions(std::function<void()> action);
  void ReloadData(const CellPrototype &rowTemplate, bool trueReset);
  void Refresh_TopList(int amount, bool ignoreTop);
  void RefreshData(bool toTop, bool ignoreTop);
  ICell *Get_CellByDataID(int dataID);
  platform::GameObject *Get_TopChild();
  void SetScrollTop();

  // A data source that goes away before the view calls this, so the view never calls it again.
  void ForgetDataSource(const IRecyclableScrollRectDataSource *dataSource);

  // The engine, once built; null before.
  RecyclingSystem *recyclingSystem() const { return _recyclingSystem.get(); }

private:
  void SetUp();
  void Reload(bool trueReset);
  void Listen();
  void StopListening();
  void OnScrollStep();
  bool IsHorizontalEngine() const;

  int _segments = 2;
  std::unique_ptr<RecyclingSystem> _recyclingSystem;
  platform::ui::Vector2 _prevAnchoredPos;
  std::function<void()> hittedBottom_;
  std::optional<platform::ui::UIEvent<platform::ui::Vector2>::Id> listening_;
  std::optional<DirectionType> builtFor_;
};
