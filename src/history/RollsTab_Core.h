#pragma once
// The rolls tab of the side panel: the table's rolls, newest first, paged in from the server 50 at a
// time as the list is scrolled down, with the newest rows checked for gaps after every roll and mended
// from the server's newest page. It also keeps the table's total roll count, which the rank tab, the
// counters and round play read.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "session/TableRoll.h"
#include "ui/CellPrototype.h"
#include "ui/LazyLoadScrollList.h"

class ApiManager;
class RollsTab_UI_SetUp;
struct RollHistory;

class RollsTab_Core : public platform::Component {
public:
  using TableRoll = Velmora::Type::TableRoll;

  // The held rolls, newest first; row i shows element i.
  // A deque, so a new roll at the top costs the same however many rolls are held.
  std::deque<TableRoll> Rolls_Tab;
  // The name the round play and the board first read the held rolls by.
  std::deque<TableRoll> &Rolls = Rolls_Tab;
  int Current_Shooter = 0;
  // The table's total roll count, held or not.
  int AdditionalPages = 0;
  bool ResetListOnResolutionUpdate = false;
  int Rolls_CurrentTab = 1;
  int Rolls_PerPageCount = 50;

  // Scene values: the row template, the list behind the rows, the object shown as the tab, and the
  // REST client (round play's when unset).
  CellPrototype RowTemplate;
  LazyLoadScrollList LazyLoad;
  platform::Ref<platform::GameObject> TabObject;
  ApiManager *TApi = nullptr;
  // Seconds between a page's trigger and its request.
  float PageDelay = 1.0f;

  RollsTab_Core() = default;
  RollsTab_Core(const RollsTab_Core &) = delete;
  RollsTab_Core &operator=(const RollsTab_Core &) = delete;

  void Awake() override;
  void Start() override;

  // The join's rolls, newest first.
  virtual void Started(const std::vector<TableRoll> &rolls_Tab);
  // Shows the tab; refreshes it when it shows already.
  virtual void Open();
  // The tab's object was shown or hidden (its relay calls these).
  void Shown();
  void Hidden();

  // None while the tab holds no roll.
  virtual std::optional<TableRoll> Get_LastRoll() const {
    if (Rolls_Tab.empty())
      return std::nullopt;
    return Rolls_Tab.front();
  }
  int Get_LastRollAll() const { return AdditionalPages; }
  // The roll count as decimal text: the rank tab's roll-count id.
  virtual std::string Get_LastRollAllID() const { return std::to_string(AdditionalPages); }
  virtual int Get_TotalRows() const { return static_cast<int>(Rolls_Tab.size()); }

  // A new roll, online or practice; the caller has raised AdditionalPages first.
  virtual void Add_Roll(const TableRoll &Roll);
  // Compares the newest rows with their older neighbours; on a gap (or when forced) fetches page 0
  // to mend it. True when it started a fetch.
  bool RefreshTheTopListIfWrong(bool SkipCheck);
  // The side panel's refresh button while this tab shows.
  virtual void RefreshTopWithButton();
  // The list's bottom: the next older page, or Done at once when every roll is held.
  void LoadMoreData(std::function<void()> Done);
  // Merges a page: with gap filling (ReorgTop) each new roll goes where its key orders it and counts
  // in the statistics; otherwise it is appended.
  void Add_RollsList(const RollHistory *New_Rolls, const std::function<void()> &Done, bool ReorgTop);
  // The roll at an index, fetching the next page first when it lies beyond the held rolls.
  void GetRollByID(std::function<void(std::optional<TableRoll>)> Roll, int DataID);
  RollsTab_UI_SetUp *GetUIRollByID(int DataID);
  RollsTab_UI_SetUp *GetUIRollByIDAndScrollDownOnce(int DataID) { return GetUIRollByID(DataID); }
  // The screen changed: the rows are laid out again, now or when next shown.
  virtual void RefreshListOnResolutionUpdate();

  // The row binder of the list.
  void Spawn_User(ICell *cell, int ID, int RowID);

  // The page fetch, exposed so tests can tell a running one.
  bool FetchRunning() const { return fetch_.IsRunning(); }

private:
  void StopRunning();
  void OpenTab();
  void Refresh();
  bool IsShown() const;
  void StartFetch(int tab, bool gapFilling, std::function<void()> second);
  platform::Routine PageFetch(int tab, bool gapFilling, std::function<void()> second);
  ApiManager *Api() const;

  platform::RoutineHandle fetch_;
  platform::RoutineHandle watch_;
  // The second completion of the running fetch: whoever waits on it hears back even when the fetch
  // is stopped for another.
  std::function<void()> pendingSecond_;
};

// Sits on the tab's object and tells the tab when that object shows or hides.
class RollsTab_Panel : public platform::Component {
public:
  platform::Ref<RollsTab_Core> Core;
  void OnEnable() override;
  void OnDisable() override;
};
