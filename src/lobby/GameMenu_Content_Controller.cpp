/*
 * Switches the lobby between its sub-tabs. Set, RefreshTab and ChangeSubTab all end in Play_Table,
 * which moves the highlight, swaps headers and panels, sets the create and join buttons and asks
 * the table list for its tables. Play_Table ignores the tab already open, so a reload must first
 * put currentTabIndex to -1. The same number serves as button position and as table_type value, so
 * the two orders must agree. The create and join handlers then act on the currentTable it left
 * behind.
 */
#include "lobby/GameMenu_Content_Controller.h"

#include <algorithm>

#include "lobby/InMenu_Server_Manager.h"
#include "lobby/TableList_Core.h"
#include "lobby/TableSettings.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "session/ApiManager.h"
#include "session/AppManager.h"
#include "ui/Btn_Simple_Button.h"
#include "ui/ModalContainerBehaviour.h"

std::string PathWord(TableType type) {
  switch (type) {
  case TableType::Private:
    return "private";
  case TableType::Public:
    return "public";
  case TableType::Guest:
    return "guest";
  case TableType::Tournament:
    return "tournament";
  case TableType::Group:
    return "group";
  case TableType::published:
    return "published";
  case TableType::Casino:
    return "casino";
  }
  // Reached only by a value outside the kinds listed above.
  return "";
}

bool GameMenu_Content_Controller::IsPublisher() { return AppManager::IsPublisher; }

void GameMenu_Content_Controller::Set(table_type TabRefresh, bool IfRestart) {
  // Only an index above 0 counts as worth keeping: with sub-tab 2 open the call changes nothing,
  // while 0 or -1 goes on and opens the requested one.
  if (!IfRestart && currentTabIndex > 0)
    return;
  for (Btn_Simple_Button *button : subButtons)
    if (button != nullptr)
      button->Set(true, clrImgOff, clrTxt, [this](int id) { ChangeSubTab(id); });
  if (btn_CreateTable != nullptr)
    btn_CreateTable->Set(true, clrAction, clrTxt,
                         [this](int) { Press_CreateTable(); });
  if (btn_JoinTable != nullptr)
    btn_JoinTable->Set(true, clrAction, clrTxt,
                       [this](int) { Press_JoinTable(); });
  // Forgetting the open tab lets Play_Table run even when the same one is asked for; a negative
  // request becomes 0.
  currentTabIndex = -1;
  const int tab = std::max(static_cast<int>(TabRefresh), 0);
  Play_Table(tab, static_cast<table_type>(tab));
}

void GameMenu_Content_Controller::RefreshTab() {
  // The index is saved before it is cleared, since Play_Table would otherwise see the same tab and
  // return. Before any tab was opened the saved -1 becomes 0.
  const int remembered = currentTabIndex;
  currentTabIndex = -1;
  const int tab = std::max(remembered, 0);
  Play_Table(tab, static_cast<table_type>(tab));
}

void GameMenu_Content_Controller::ChangeSubTab(int TabID) {
  const int tab = std::max(TabID, 0);
  Play_Table(tab, static_cast<table_type>(tab));
}

bool GameMenu_Content_Controller::Online() const {
  // An assigned server manager goes before the shared instance; with no manager or no REST client
  // the lobby counts as offline.
  const InMenu_Server_Manager *server = ServerManager != nullptr ? ServerManager : InMenu_Server_Manager::ins;
  return server != nullptr && server->IsOnline() && TApi != nullptr && TApi->HasInternetConnection();
}

TableList_Core *GameMenu_Content_Controller::List() const {
  return panel_TableList != nullptr ? panel_TableList->GetComponent<TableList_Core>() : nullptr;
}

void GameMenu_Content_Controller::ShowButton(Btn_Simple_Button *button, bool shown, const char *caption) {
  if (button == nullptr)
    return;
  // A null caption leaves the label as it is, which suits calls that only hide or show the button.
  button->gameObject()->SetActive(shown);
  if (caption != nullptr && button->txt_Label)
    button->txt_Label->text = caption;
}

void GameMenu_Content_Controller::Play_Table(int tabID, table_type table) {
  if (tabID == currentTabIndex)
    return;
  // The tab being left must become pressable again here, because opening it had switched its
  // button off.
  if (currentTab != nullptr) {
    currentTab->Set_ColorImg(clrImgOff);
    currentTab->Set_Interactible(true);
  }
  currentTabIndex = tabID;
  currentTable = table;
  // An index without a button leaves no tab highlighted, but the table kind below still opens.
  currentTab = tabID >= 0 && tabID < static_cast<int>(subButtons.size()) ? subButtons[tabID] : nullptr;
  if (currentTab != nullptr) {
    currentTab->Set_ColorImg(clrImgOn);
    currentTab->Set_Interactible(false);
  }
  // Everything that belongs to particular sub-tabs is hidden first, so each case only shows its
  // own parts. The table list is not among them: the Coins case is the one that hides it.
  for (platform::GameObject *hidden :
       {header_GroupTable, header_PrivateTable, header_LiveTable, panel_Coins, panel_PracticeCards})
    if (hidden != nullptr)
      hidden->SetActive(false);

  // Read once per switch, so a connection that comes or goes later shows in the buttons only when
  // a sub-tab is opened or refreshed.
  const bool online = Online();
  auto show = [](platform::GameObject *object) {
    if (object != nullptr)
      object->SetActive(true);
  };
  auto load = [this](TableType kind, table_type tab) {
    if (TableList_Core *list = List())
      list->Get_Tables(kind, tab);
  };
  switch (table) {
  case table_type::Guest:
    // The number stored is the one the menu passes back to Set when the lobby next opens. Coins
    // stores none, so the lobby returns to the table sub-tab opened before it.
    platform::PlayerPrefs::SetInt("fromWhat", 0);
    show(header_PrivateTable);
    show(panel_TableList);
    show(panel_PracticeCards);
    ShowButton(btn_CreateTable, false);
    ShowButton(btn_JoinTable, false);
    load(TableType::Guest, table_type::Guest);
    break;
  case table_type::Private:
    platform::PlayerPrefs::SetInt("fromWhat", 1);
    show(panel_TableList);
    show(header_PrivateTable);
    ShowButton(btn_CreateTable, online, "Open New Private Table");
    ShowButton(btn_JoinTable, false);
    load(TableType::Private, table_type::Private);
    break;
  case table_type::Group:
    platform::PlayerPrefs::SetInt("fromWhat", 2);
    show(header_GroupTable);
    show(panel_TableList);
    ShowButton(btn_CreateTable, online, "Open New Group Table");
    ShowButton(btn_JoinTable, online);
    load(TableType::Group, table_type::Group);
    break;
  case table_type::Live:
    platform::PlayerPrefs::SetInt("fromWhat", 3);
    show(header_LiveTable);
    show(panel_TableList);
    // Opening a live table takes both a connection and a publisher account; either one missing
    // hides the button.
    ShowButton(btn_CreateTable, online && IsPublisher(), "Open New Live Table");
    ShowButton(btn_JoinTable, false);
    // The Live sub-tab asks for the published kind; the two enums name it differently.
    load(TableType::published, table_type::Live);
    break;
  case table_type::Coins:
    show(panel_Coins);
    if (panel_TableList != nullptr)
      panel_TableList->SetActive(false);
    if (!online) {
      ShowButton(btn_CreateTable, false);
      ShowButton(btn_JoinTable, false);
    }
    break;
  }
}

void GameMenu_Content_Controller::Press_CreateTable() {
  if (TableSettings::ins == nullptr)
    return;
  // The open sub-tab decides which dialog appears; Guest and Coins have none and fall to the
  // default.
  switch (currentTable) {
  case table_type::Private:
    TableSettings::ins->Open_NewPrivateTable();
    break;
  case table_type::Group:
    TableSettings::ins->Open_NewGroupTable();
    break;
  case table_type::Live:
    TableSettings::ins->Open_NewLiveTable();
    break;
  default:
    break;
  }
}

void GameMenu_Content_Controller::Press_JoinTable() {
  if ((currentTable == table_type::Group || currentTable == table_type::Live) &&
      ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->modal_JoinTable.Show();
}
