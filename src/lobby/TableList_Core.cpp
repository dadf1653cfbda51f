/*
 * Fetches one kind of table list, prepares it and feeds it to a lazily filled list of rows.
 * Get_Tables starts the AddTableList routine, whose reply goes through ReadListReply and
 * Set_TableList into the list owned by UIManager; LazyLoad then asks for the row count and has
 * Spawn_Table fill each cell. The shared list must be in place before Done runs, because Done
 * tells LazyLoad that the data is complete. SetGuestMode shows or hides the message panel to suit
 * the outcome.
 */
#include "lobby/TableList_Core.h"

#include <algorithm>
#include <chrono>

#include "lobby/Apifunctions.h"
#include "lobby/GameMenu_Content_Controller.h"
#include "lobby/InMenu_Server_Manager.h"
#include "lobby/LobbyTime.h"
#include "lobby/TableList_UI.h"
#include "platform/core/JsonDepth.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "round/GameManager.h"
#include "session/ApiManager.h"
#include "session/Links.h"
#include "session/WireJson.h"
#include "table/UIManager.h"
#include "ui/Btn_Simple_Button.h"

namespace {

// An entry that is not a string reads as an empty name, so HasPlayer would match it if asked for
// an empty name.
std::string NameOf(const velmora::wire::Json &player) {
  return player.is_string() ? player.get<std::string>() : std::string();
}

bool HasPlayer(const std::vector<velmora::wire::Json> &players, const std::string &name) {
  return std::any_of(players.begin(), players.end(), [&](const auto &p) { return NameOf(p) == name; });
}

} // namespace

// Returns a reference to the shared list, so assigning through it changes what every user of
// UIManager sees. Without a UIManager, the stand-by list is emptied on each call, so nothing
// written to it lasts.
std::vector<Tables> &TableList_Core::tables() {
  static std::vector<Tables> none;
  if (UIManager::ins == nullptr) {
    none.clear();
    return none;
  }
  return UIManager::ins->PlayerPrivateTableList;
}

TableList_Core *TableList_Core::OfHub() {
  if (UIManager::ins == nullptr || UIManager::ins->TableList_PrivateCore == nullptr)
    return nullptr;
  return UIManager::ins->TableList_PrivateCore->GetComponent<TableList_Core>();
}

void TableList_Core::Awake() {
  LazyLoad.MainController = this;
  LazyLoad.Set_It([this](ICell *cell, int dataID, int rowID) { Spawn_Table(cell, dataID, rowID); },
                  [this] { return Get_TotalRows(); });
}

void TableList_Core::Start() {
  // Bound once the button has woken and found its own Button.
  if (RefreshBtn != nullptr)
    RefreshBtn->Set_Event([this](int) {
      // Hidden at once so that it cannot be pressed again during the refresh; SetGuestMode brings
      // it back if the fetch fails.
      RefreshBtn->gameObject()->SetActive(false);
      if (TabController != nullptr)
        TabController->RefreshTab();
    });
}

void TableList_Core::OnEnable() { LazyLoad.Open(); }
void TableList_Core::OnDisable() { LazyLoad.Close(); }

// The first argument chooses the server path, the second the row design. The object is activated
// first, but under an inactive parent it still counts as inactive and no fetch starts.
void TableList_Core::Get_Tables(TableType Table_Type, table_type refreshType) {
  gameObject()->SetActive(true);
  if (gameObject()->activeInHierarchy()) {
    // Stops the previous fetch with its pending request and the lazy list's watch of it.
    StopAllRoutines();
    // Spawn_Table casts its cells by this value, so it has to agree with the row template chosen
    // next.
    CurrentTableList = refreshType;
    const CellPrototype &rowTemplate = refreshType == table_type::Live    ? Prefab_Live
                                       : refreshType == table_type::Group ? Prefab_Group
                                       : refreshType == table_type::Guest ? Prefab_Guest
                                                                          : Prefab_Private;
    auto fetch = StartRoutine(AddTableList(PathWord(Table_Type), Table_Type == TableType::Guest,
                                           [this] { LazyLoad.Complete_DataFetch(); }));
    LazyLoad.Instantiate_Getting_Data(fetch, rowTemplate, true, LazyLoad.coverThem, false, true, false, false);
  }
  if (Apifunctions::Ins != nullptr)
    Apifunctions::Ins->IsDeletingATable = false;
}

// The parameters are taken by value because the routine goes on after the caller has returned;
// references could be left dangling.
platform::Routine TableList_Core::AddTableList(std::string type, bool Guest, std::function<void()> Done) {
  // The pause lets Get_Tables hand the routine to LazyLoad before Done can run.
  co_await platform::WaitForSeconds(0.1f);
  // Guest tables come from the copy UIManager holds, so this branch sends no request.
  if (Guest) {
    co_await platform::WaitForSeconds(0.1f);
    if (UIManager::ins != nullptr)
      tables() = UIManager::ins->OfflineTableData2;
    Done();
    SetGuestMode(false, "", false);
    co_return;
  }
  const InMenu_Server_Manager *server = ServerManager != nullptr ? ServerManager : InMenu_Server_Manager::ins;
  if (server == nullptr || !server->IsOnline() || TApi == nullptr) {
    Done();
    SetGuestMode(true, WaitingText, false);
    co_return;
  }
  auto reply = [this, Done](ApiResponse outcome, const std::string &text, const ApiReply &) {
    std::optional<TableRoot> root;
    if (outcome == ApiResponse::Done)
      root = ReadListReply(text);
    if (!root) {
      // Emptied before Done, so rows from the previous list are not shown under the failure
      // message. Lost internet gives the waiting text without a refresh button; other failures
      // offer the button.
      tables().clear();
      if (outcome == ApiResponse::NoInternet)
        SetGuestMode(true, WaitingText, false);
      else
        SetGuestMode(true, NoReplyText, true);
      Done();
      return;
    }
    Set_TableList(Done, *root);
    SetGuestMode(false, "", false);
  };
  co_await TApi->RequestGetApi(Links::GetTableByType(type), reply, 0, true);
}

// The exact text "{}" means no tables and counts as success. Any other reply that is not an array
// gives nullopt, which the caller treats as a failure.
std::optional<TableRoot> TableList_Core::ReadListReply(const std::string &body) {
  if (body == "{}") {
    TableRoot none;
    none.success = true;
    return none;
  }
  velmora::wire::Json rows = platform::ParseJsonBounded(body);
  if (!rows.is_array()) {
    platform::Debug::LogWarning("Table list: the reply is not a list of tables");
    return std::nullopt;
  }
  // The server sends a bare array, while TableRoot expects an object, so the rows are wrapped: [a,
  // b] becomes success true with TableList [a, b].
  velmora::wire::Json wrapped = {{"success", true}, {"TableList", std::move(rows)}};
  std::string error;
  auto root = velmora::wire::ReadRecord<TableRoot>(wrapped, &error);
  if (!root)
    platform::Debug::LogWarning("Table list: a row could not be read: " + error);
  return root;
}

void TableList_Core::Set_TableList(const std::function<void()> &Done, const TableRoot &TableDetails) {
  std::vector<TableRoot1> rows;
  const bool live = TabController != nullptr && TabController->IsOnPublished();
  for (const TableRoot1 &row : TableDetails.TableList) {
    // Rows without a table are dropped here, which is why the sort and the loop below can
    // dereference table unchecked.
    if (!row.table)
      continue;
    TableRoot1 copy = row;
    Tables &t = *copy.table;
    // On the published tab the sort date becomes the local publish time. Elsewhere it is the later
    // of start and last activity, so a table started on the 10th but last active on the 8th sorts
    // as the 10th.
    if (live) {
      const auto local = lobby_time::FromUnix(t.published_date);
      t.last_active_date = velmora::wire::Date{
          std::chrono::duration_cast<std::chrono::microseconds>(local.time_since_epoch())};
    } else if (t.start_date > t.last_active_date) {
      t.last_active_date = t.start_date;
    }
    t.rebuys_complete = copy.rebuys_complete;
    rows.push_back(std::move(copy));
  }
  // Newest first; the stable sort leaves tables with equal dates in the server's order.
  std::stable_sort(rows.begin(), rows.end(), [](const TableRoot1 &a, const TableRoot1 &b) {
    return a.table->last_active_date > b.table->last_active_date;
  });
  const std::string me = GameManager::ins != nullptr ? GameManager::ins->Get_UserScreenName() : std::string();
  std::vector<Tables> list;
  for (TableRoot1 &row : rows) {
    Tables &t = *row.table;
    t.total_players = row.total_players;
    // A bankroll of -1 marks a row for which the server sent none, as distinct from a real 0.
    t.current_bankroll = row.bankroll.value_or(-1.0f);
    // Private tables always count as the player's own. For the rest the names must match, and the
    // empty check stops an unknown player from matching a table with no screen name.
    t.isTableAdmin = t.type == "private" || (!me.empty() && me == t.screen_name);
    t.AdminName = t.screen_name;
    t.AdminTableId = row.id;
    t.connected_players = row.connected_players;
    // The move comes last because it empties t, whose fields are read above.
    list.push_back(std::move(t));
  }
  tables() = std::move(list);
  if (Done)
    Done();
}

int TableList_Core::Get_TotalRows() const { return static_cast<int>(tables().size()); }

void TableList_Core::Spawn_Table(ICell *cell, int dataID, int rowID) {
  auto &list = tables();
  // The list can be replaced while cells exist, so an index beyond its end is ignored.
  if (dataID < 0 || dataID >= static_cast<int>(list.size()))
    return;
  TableList_UI_Row *row = nullptr;
  switch (CurrentTableList) {
  case table_type::Guest:
    row = dynamic_cast<TableList_UI_Guest *>(cell);
    break;
  case table_type::Private:
    row = dynamic_cast<TableList_UI_Private *>(cell);
    break;
  case table_type::Group:
    row = dynamic_cast<TableList_UI_Group *>(cell);
    break;
  case table_type::Live:
    row = dynamic_cast<TableList_UI_Live *>(cell);
    break;
  case table_type::Coins:
    break;
  }
  // Null when the cell is of another class than the current list needs, and always for Coins, so
  // the cell is left as it was.
  if (row == nullptr)
    return;
  row->gameObject()->set_name(std::to_string(dataID));
  row->Set_Table_UI(list[dataID], dataID, rowID);
}

void TableList_Core::SetGuestMode(bool Enabled, const std::string &ToDisplay, bool ShowRefreshBtn) {
  if (_guestText != nullptr)
    _guestText->text = ToDisplay;
  if (_guestPanel != nullptr)
    _guestPanel->SetActive(Enabled);
  if (RefreshBtn != nullptr) {
    // The button can be shown only through its own flag, separately from the panel; showing it
    // also makes it pressable again.
    RefreshBtn->gameObject()->SetActive(ShowRefreshBtn);
    if (ShowRefreshBtn)
      RefreshBtn->Set_Interactible(true);
  }
}

void TableList_Core::Delete_Table(const std::string &Table_ID) {
  if (Apifunctions::Ins == nullptr)
    return;
  // Uses the same completion call as a list fetch, so LazyLoad is told when the deletion is over.
  auto fetch = StartRoutine(Apifunctions::Ins->DeleteGivenTable(Table_ID, [this] { LazyLoad.Complete_DataFetch(); }));
  LazyLoad.Instantiate_Getting_Data(fetch, CellPrototype(), false, false, false, false, true, true);
}

TableList_UI_Live *TableList_Core::Get_Table_LiveIfItIsAndSetToLive(const std::string &Table_ID) {
  if (TabController == nullptr || !TabController->IsOnPublished())
    return nullptr;
  auto &list = tables();
  auto found = std::find_if(list.begin(), list.end(), [&](const Tables &t) { return t.id == Table_ID; });
  if (found == list.end()) {
    // The table is not in the loaded list, so the Live tab is set again and the caller gets null
    // for now.
    TabController->Set(table_type::Live, true);
    return nullptr;
  }
  if (found->isTableAdmin)
    return nullptr;
  // Adds the host to the connected players once; a repeated call finds the name and changes
  // nothing.
  if (!HasPlayer(found->connected_players, found->AdminName)) {
    auto players = found->connected_players;
    players.emplace_back(found->AdminName);
    found->connected_players = std::move(players);
  }
  // The iterator's distance from the start is the data index LazyLoad knows the cell by. The
  // result is null if the cell is not a live row.
  return dynamic_cast<TableList_UI_Live *>(LazyLoad.Get_CellByDataID(static_cast<int>(found - list.begin())));
}
