#pragma once
// The lobby's table list: fetches a sub-tab's tables from the game server (or takes the practice
// tables), completes and sorts them, feeds the lazy list and its rows, and says in its empty-state
// panel when it cannot load. It sits on the hub's TableList_PrivateCore object.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lobby/LobbyTypes.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "session/TableRoot.h"
#include "session/Tables.h"
#include "ui/CellPrototype.h"
#include "ui/LazyLoadScrollList.h"

class ApiManager;
class Btn_Simple_Button;
class GameMenu_Content_Controller;
class InMenu_Server_Manager;
class TableList_UI_Live;
namespace platform::ui {
class Text;
}

class TableList_Core : public platform::Component {
public:
  GameMenu_Content_Controller *TabController = nullptr;
  InMenu_Server_Manager *ServerManager = nullptr;
  ApiManager *TApi = nullptr;
  CellPrototype Prefab_Private, Prefab_Group, Prefab_Live, Prefab_Guest;
  platform::GameObject *_guestPanel = nullptr;
  platform::ui::Text *_guestText = nullptr;
  Btn_Simple_Button *RefreshBtn = nullptr;
  LazyLoadScrollList LazyLoad;
  table_type CurrentTableList = table_type::Guest;

  static constexpr const char *WaitingText = "Waiting for connection";
  static constexpr const char *NoReplyText = "Server did not respond";

  // The hub's list of the player's tables, which a row's data index points into.
  static std::vector<Tables> &tables();
  // The list component of the hub's list panel, or none.
  static TableList_Core *OfHub();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void Get_Tables(TableType Table_Type, table_type refreshType);
  virtual void Delete_Table(const std::string &Table_ID);
  void Spawn_Table(ICell *cell, int dataID, int rowID);
  int Get_TotalRows() const;
  platform::Routine AddTableList(std::string type, bool Guest, std::function<void()> Done);
  void Set_TableList(const std::function<void()> &Done, const TableRoot &TableDetails);
  void SetGuestMode(bool Enabled, const std::string &ToDisplay, bool ShowRefreshBtn);
  TableList_UI_Live *Get_Table_LiveIfItIsAndSetToLive(const std::string &Table_ID);

  // A list reply: a JSON array of rows, or exactly "{}" for none; anything else is no reply.
  static std::optional<TableRoot> ReadListReply(const std::string &body);
};
