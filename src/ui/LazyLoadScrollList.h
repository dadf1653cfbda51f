#pragma once
// The data source every long list puts between its owner and the recycling scroll view. The owner
// keeps the rows and says how to count and fill them; this drives the view, watches each page fetch
// with a time-out, shows a loading indicator when a fetch takes long, covers and locks the list while
// it loads, and asks the owner for the next page when the player scrolls past the last row.

#include <functional>
#include <memory>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "ui/CellPrototype.h"
#include "ui/ICell.h"
#include "ui/IRecyclableScrollRectDataSource.h"
#include "ui/RecyclableScrollRect.h"

class LazyLoadScrollList : public IRecyclableScrollRectDataSource {
public:
  using RowFiller = std::function<void(ICell *cell, int dataID, int rowID)>;
  using RowCount = std::function<int()>;
  // Receives the action to call once the page is in (or there is none).
  using PageLoader = std::function<void(std::function<void()> done)>;

  LazyLoadScrollList() = default;
  LazyLoadScrollList(const LazyLoadScrollList &) = delete;
  LazyLoadScrollList &operator=(const LazyLoadScrollList &) = delete;
  ~LazyLoadScrollList() override;

  platform::Ref<platform::GameObject> CoverScreenLoading;
  platform::Ref<platform::GameObject> LoadingScreen;
  bool coverThem = false;
  bool LoadDataOnBottom = false;
  float Maximum_Timer = 10.0f;
  float LoadingScreen_Timer = 0.5f;
  float ShowLoadingScreen_InTime = 0.5f;
  platform::Ref<platform::Component> MainController;
  platform::Ref<RecyclableScrollRect> _recyclableScrollRect;
  RowCount Get_TotalRows;
  PageLoader OnBottomHitted;
  RowFiller itemInstantiate;
  bool dataFetchCompleted = false;
  bool dataFetchInProgress = false;
  bool LoadingBottom_Data = false;

  void Set_It(RowFiller filler, RowCount rowCount);
  void Set_It(RowFiller filler, RowCount rowCount, PageLoader nextPage);

  int GetItemCount() override;
  void SetCell(ICell *cell, int dataID, int rowID) override;

  void Reset_List(const CellPrototype &rowTemplate, bool trueReset);
  void Refresh_List(bool toTop, bool ignoreTop);
  void Refresh_TopList(int amount, bool ignoreTop);
  ICell *Get_CellByDataID(int dataID);

  // Watches a fetch the owner has started on `MainController`; returns the watch, so an owner that
  // starts another fetch can stop this one first.
  platform::RoutineHandle Instantiate_Getting_Data(platform::RoutineHandle fetch,
                                                   const CellPrototype &rowTemplate, bool reset, bool cover,
                                                   bool toTop, bool trueReset, bool refresh, bool ignoreTop);
  void Complete_DataFetch() { dataFetchCompleted = true; }
  void End_OnBottom() { LoadingBottom_Data = false; }
  void Open();
  void Close();

private:
  void Bind();
  void On_BottomHitted();
  void HideScreens();
  void AllowScrolling(bool allowed);
  // Unlocks the list once a watched fetch is over, in time or not.
  void EndFetch();
  platform::Routine Watch(platform::RoutineHandle fetch, CellPrototype rowTemplate, float timeOut,
                          float loadingDelay, bool reset, bool trueReset, bool refresh, bool ignoreTop);

  // Callbacks handed out hold this, so none of them reaches a list that is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
