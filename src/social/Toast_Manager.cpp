/*
 * Announces that a table's admin went live, either as a queued toast or, while the lobby's
 * published tab is open, by marking the table's row. ShowToastWithID filters out unwanted names
 * first and then picks between the two. The button ends the toast and leads to the live tables:
 * directly from the menu, or by leaving the table with a stored preference that picks the tab.
 */
#include "social/Toast_Manager.h"

#include <algorithm>

#include "lobby/GameMenu_Content_Controller.h"
#include "lobby/InMenu_Server_Manager.h"
#include "lobby/TableList_Core.h"
#include "lobby/TableList_UI.h"
#include "platform/scene/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCase.h"
#include "round/GameManager.h"
#include "session/CurrentTable.h"
#include "social/ChatText.h"
#include "table/InGame_HeaderButtons.h"
#include "table/UIManager.h"

namespace {

// A missing server manager counts as being in the menu.
bool InMenu() {
  return InMenu_Server_Manager::ins == nullptr ||
         InMenu_Server_Manager::ins->gameState != ServerGameState::InGame;
}

// The lobby list is reached through the UI hub; null when a link of that chain is missing, which
// callers take as no lobby.
TableList_Core *Lobby() {
  const UIManager *hub = UIManager::ins;
  return hub != nullptr && hub->TableList_PrivateCore != nullptr
             ? hub->TableList_PrivateCore->GetComponent<TableList_Core>()
             : nullptr;
}

GameMenu_Content_Controller *LobbyTabs() {
  TableList_Core *lobby = Lobby();
  return lobby != nullptr ? lobby->TabController : nullptr;
}

} // namespace

void Toast_Manager::Start() {
  // Names are appended to those already in the list. A missing setting or one that is not an array
  // adds nothing, and entries that are not strings are skipped.
  if (const nlohmann::json *names = platform::Settings::Current().Find("toasts.blocked_on_live");
      names != nullptr && names->is_array())
    for (const auto &name : *names)
      if (name.is_string())
        UserBlockedOnLive.push_back(name.get<std::string>());
  Bind(btnLeave, [this] { OnLeave(); });
  Hide();
}

void Toast_Manager::ShowToastWithID(const std::string &admin, const std::string &tableId) {
  // Both the blocked names and the player's own are compared without regard to case.
  const auto same = [&](const std::string &name) { return platform::ui::EqualIgnoringCase(name, admin); };
  if (admin.empty() || std::any_of(UserBlockedOnLive.begin(), UserBlockedOnLive.end(), same))
    return;
  if (GameManager::ins != nullptr && same(GameManager::ins->Get_UserScreenName()))
    return;
  // An empty table id is never taken for the current table, so such a toast still shows.
  if (!tableId.empty() && tableId == velmora::session::CurrentTableId())
    return;
  const GameMenu_Content_Controller *tabs = LobbyTabs();
  if (InMenu() && tabs != nullptr && tabs->IsOnPublished()) {
    // The lobby shows the live tables: the row lights up (or the list is fetched again).
    if (TableList_UI_Live *row = Lobby()->Get_Table_LiveIfItIsAndSetToLive(tableId)) {
      // The admin is listed once, however often the same announcement comes in.
      auto &players = row->table.connected_players;
      if (std::find(players.begin(), players.end(), admin) == players.end())
        players.push_back(admin);
      row->SetOutline();
    }
    // No toast is queued here even when no row matched the table id.
    return;
  }
  // The duration is stored with the entry, so changing MessageDuration later leaves waiting toasts
  // as they were. The name is cleaned first and escaped after, as the label may read markup.
  Queue.push_back(
      {platform::ui::EscapeRichText(chat_text::Clean(admin, chat_text::kMaxName)) + " just went LIVE!",
       MessageDuration, tableId});
  StartQueue();
}

platform::Routine Toast_Manager::ShowNext() {
  const ToastData toast = Queue.front();
  Queue.pop_front();
  if (txt != nullptr)
    txt->text = toast.Text;
  Show(txt, img, true);
  SetAlpha(0);
  co_await Fade(true, MessageAppearTime);
  co_await platform::WaitForSeconds(toast.Duration);
  co_await Fade(false, MessageDisappearTime);
  Hide();
}

void Toast_Manager::Hide() { Show(txt, img, false); }

void Toast_Manager::OnLeave() {
  // Stopping also starts the next waiting toast, so the queue goes on whichever way the button
  // leads.
  StopCurrentToast();
  if (!InMenu()) {
    // The lobby opens on its live tab after the leave.
    platform::PlayerPrefs::SetInt("fromWhat", 3);
    if (UIManager::ins != nullptr && UIManager::ins->HeaderButtons != nullptr)
      UIManager::ins->HeaderButtons->LeaveTable();
    return;
  }
  // The tab is set only when another one is open.
  if (GameMenu_Content_Controller *tabs = LobbyTabs(); tabs != nullptr && !tabs->IsOnPublished())
    tabs->Set(table_type::Live, true);
}
