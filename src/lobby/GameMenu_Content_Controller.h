#pragma once
// The lobby's Play content: one sub-tab per table kind (Guest, Private, Group, Live, Coins), each
// opening its list with its column header, and the create and join-by-code buttons where they apply.
// The sub-tab last opened is kept in the preference "fromWhat".

#include <vector>

#include "lobby/LobbyTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Geometry.h"

class ApiManager;
class Btn_Simple_Button;
class InMenu_Server_Manager;
class TableList_Core;

class GameMenu_Content_Controller : public platform::Component {
public:
  InMenu_Server_Manager *ServerManager = nullptr;
  ApiManager *TApi = nullptr;
  // One per sub-tab; each button's ID is the table_type it opens.
  std::vector<Btn_Simple_Button *> subButtons;
  int currentTabIndex = -1;
  table_type currentTable = table_type::Guest;
  Btn_Simple_Button *currentTab = nullptr;
  platform::ui::Color clrImgOn{0.996f, 0.592f, 0, 1};
  platform::ui::Color clrImgOff{0.16f, 0.20f, 0.27f, 1};
  platform::ui::Color clrTxt = platform::ui::Color::white();
  // The create and join buttons' colour.
  platform::ui::Color clrAction{0.12f, 0.55f, 0.30f, 1};
  platform::GameObject *header_GroupTable = nullptr;
  platform::GameObject *header_PrivateTable = nullptr;
  platform::GameObject *header_LiveTable = nullptr;
  platform::GameObject *panel_Coins = nullptr;
  platform::GameObject *panel_TableList = nullptr;
  // The practice tables' cards, shown with the Guest sub-tab.
  platform::GameObject *panel_PracticeCards = nullptr;
  Btn_Simple_Button *btn_CreateTable = nullptr;
  Btn_Simple_Button *btn_JoinTable = nullptr;

  // Opens the lobby on a sub-tab; without IfRestart a Private, Group, Live or Coins sub-tab that shows
  // stays as it is.
  virtual void Set(table_type TabRefresh, bool IfRestart);
  // Reloads the sub-tab shown.
  virtual void RefreshTab();
  void ChangeSubTab(int TabID);
  bool IsOnPublished() const { return currentTabIndex == 3; }
  static bool IsPublisher();
  void Press_CreateTable();
  void Press_JoinTable();

private:
  void Play_Table(int tabID, table_type table);
  bool Online() const;
  TableList_Core *List() const;
  void ShowButton(Btn_Simple_Button *button, bool shown, const char *caption = nullptr);
};
