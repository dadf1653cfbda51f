/*
 * Connects an owner's row callbacks to the scroll view and supervises its fetches. Set_It comes
 * first and binds the view; the owner then starts a fetch and passes its handle to
 * Instantiate_Getting_Data, whose Watch routine polls dataFetchCompleted until Complete_DataFetch
 * sets it or time runs out. Reaching the bottom takes another path, through On_BottomHitted to the
 * page loader. That path checks dataFetchInProgress and LoadingBottom_Data, which keep a page
 * request from starting while a fetch or another page is under way.
 */
#include "ui/LazyLoadScrollList.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "table/UIManager.h"

namespace {

void SetShown(const platform::Ref<platform::GameObject> &object, bool shown) {
  if (platform::GameObject *o = object.get())
    o->SetActive(shown);
}

// Single-player tables keep their whole list locally; an absent table is no such table. A table's
// player count, not its type (which is never "one"), says whether it is one.
bool AtSinglePlayerTable() {
  return UIManager::ins && UIManager::ins->CurrentTableDetail &&
         UIManager::ins->CurrentTableDetail->no_of_players == "one";
}

} // namespace

LazyLoadScrollList::~LazyLoadScrollList() {
  RecyclableScrollRect *view = _recyclableScrollRect.get();
  // Another list may have bound the same view since, and its binding must be left alone.
  if (view && view->DataSource == this) {
    view->ForgetDataSource(this);
    view->InitializeActions({});
  }
}

void LazyLoadScrollList::Set_It(RowFiller filler, RowCount rowCount) {
  itemInstantiate = std::move(filler);
  Get_TotalRows = std::move(rowCount);
  Bind();
  // A page loader from an earlier two-way set-up may still be stored; this flag keeps it from
  // being called.
  LoadDataOnBottom = false;
}

void LazyLoadScrollList::Set_It(RowFiller filler, RowCount rowCount, PageLoader nextPage) {
  OnBottomHitted = std::move(nextPage);
  itemInstantiate = std::move(filler);
  Get_TotalRows = std::move(rowCount);
  Bind();
  if (RecyclableScrollRect *view = _recyclableScrollRect.get()) {
    std::weak_ptr<int> alive = alive_;
    view->InitializeActions([this, alive] {
      if (!alive.expired())
        On_BottomHitted();
    });
  }
  LoadDataOnBottom = true;
}

void LazyLoadScrollList::Bind() {
  if (RecyclableScrollRect *view = _recyclableScrollRect.get())
    view->Initialize(this);
  SetShown(LoadingScreen, false);
  dataFetchCompleted = false;
  AllowScrolling(true);
}

int LazyLoadScrollList::GetItemCount() { return Get_TotalRows ? Get_TotalRows() : 0; }

void LazyLoadScrollList::SetCell(ICell *cell, int dataID, int rowID) {
  if (itemInstantiate)
    itemInstantiate(cell, dataID, rowID);
}

void LazyLoadScrollList::HideScreens() {
  SetShown(LoadingScreen, false);
  SetShown(CoverScreenLoading, false);
}

void LazyLoadScrollList::AllowScrolling(bool allowed) {
  if (RecyclableScrollRect *view = _recyclableScrollRect.get())
    view->vertical = allowed;
}

void LazyLoadScrollList::Reset_List(const CellPrototype &rowTemplate, bool trueReset) {
  HideScreens();
  if (RecyclableScrollRect *view = _recyclableScrollRect.get())
    view->ReloadData(rowTemplate, trueReset);
}

void LazyLoadScrollList::Refresh_List(bool toTop, bool ignoreTop) {
  HideScreens();
  if (RecyclableScrollRect *view = _recyclableScrollRect.get())
    view->RefreshData(toTop, ignoreTop);
}

void LazyLoadScrollList::Refresh_TopList(int amount, bool ignoreTop) {
  HideScreens();
  if (RecyclableScrollRect *view = _recyclableScrollRect.get())
    view->Refresh_TopList(amount, ignoreTop);
}

ICell *LazyLoadScrollList::Get_CellByDataID(int dataID) {
  RecyclableScrollRect *view = _recyclableScrollRect.get();
  return view ? view->Get_CellByDataID(dataID) : nullptr;
}

platform::RoutineHandle LazyLoadScrollList::Instantiate_Getting_Data(platform::RoutineHandle fetch,
                                                                     const CellPrototype &rowTemplate,
                                                                     bool reset, bool cover, bool /*toTop*/,
                                                                     bool trueReset, bool refresh,
                                                                     bool ignoreTop) {
  // Completion counts only from here on: a Complete_DataFetch made before this call is erased.
  dataFetchCompleted = false;
  SetShown(CoverScreenLoading, cover);
  platform::Component *host = MainController.get();
  if (!host) {
    platform::Debug::LogError("LazyLoadScrollList: no controller to watch the fetch on");
    return {};
  }
  return host->StartRoutine(Watch(std::move(fetch), rowTemplate, Maximum_Timer, ShowLoadingScreen_InTime,
                                  reset, trueReset, refresh, ignoreTop));
}

platform::Routine LazyLoadScrollList::Watch(platform::RoutineHandle fetch, CellPrototype rowTemplate,
                                            float timeOut, float loadingDelay, bool reset, bool trueReset,
                                            bool refresh, bool ignoreTop) {
  // The routine runs on the controller and can outlive this list, so the token is checked after
  // every wait.
  const std::weak_ptr<int> alive = alive_;
  AllowScrolling(false);
  dataFetchInProgress = true;
  float timer = 0;
  while (!dataFetchCompleted && timer < timeOut) {
    if (timer > loadingDelay)
      SetShown(LoadingScreen, true);
    timer += static_cast<float>(platform::Time::deltaTime());
    co_await platform::NextFrame();
    if (alive.expired())
      co_return;
  }
  co_await platform::WaitForSeconds(0.1);
  if (alive.expired())
    co_return;
  // With the default timers, a fetch done after 0.3 s waits just the 0.1 s above, while one done
  // after 0.7 s keeps the indicator up another 0.5 s instead of flashing it.
  if (timer > loadingDelay) {
    co_await platform::WaitForSeconds(LoadingScreen_Timer);
    if (alive.expired())
      co_return;
  }

  // The flag is read again after the waits, so a fetch that finishes shortly after the time-out
  // still counts as a success.
  if (dataFetchCompleted) {
    EndFetch();
    // Reloading and refreshing hide the screens themselves.
    if (reset)
      Reset_List(rowTemplate, trueReset);
    else if (refresh)
      Refresh_List(false, ignoreTop);
    else
      HideScreens();
    // Cleared last, so a bottom signal raised during the reload is turned away.
    dataFetchInProgress = false;
    co_return;
  }

  co_await platform::WaitForSeconds(0.5);
  if (alive.expired())
    co_return;
  HideScreens();
  EndFetch();
  // A fetch that missed the limit is stopped, and the list is neither reloaded nor refreshed.
  if (platform::Component *host = MainController.get())
    host->StopRoutine(fetch);
  dataFetchInProgress = false;
}

void LazyLoadScrollList::EndFetch() {
  dataFetchCompleted = false;
  AllowScrolling(true);
  // Released after a time-out too, so the next bottom signal can ask for a page again.
  LoadingBottom_Data = false;
}

void LazyLoadScrollList::On_BottomHitted() {
  if (AtSinglePlayerTable() || !LoadDataOnBottom || LoadingBottom_Data || dataFetchInProgress ||
      !OnBottomHitted)
    return;
  // Set before the call, because a loader may call done at once; setting it afterwards would then
  // block later page requests.
  LoadingBottom_Data = true;
  std::weak_ptr<int> alive = alive_;
  OnBottomHitted([this, alive] {
    if (!alive.expired())
      End_OnBottom();
  });
}

void LazyLoadScrollList::Open() {
  // Flags left over from an earlier showing would block page requests, so opening starts afresh.
  LoadingBottom_Data = false;
  dataFetchCompleted = false;
  dataFetchInProgress = false;
  if (_recyclableScrollRect)
    AllowScrolling(true);
}

void LazyLoadScrollList::Close() {
  dataFetchCompleted = false;
  dataFetchInProgress = false;
  HideScreens();
}
