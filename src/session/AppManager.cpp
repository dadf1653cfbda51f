#include "session/AppManager.h"

#include "lobby/InMenu_Server_Manager.h"
#include "round/GameManager.h"

namespace {

UserStatus KindOf(bool guest, bool admin, bool group) {
  if (guest)
    return UserStatus::Guest;
  if (!admin)
    return UserStatus::User_Group;
  return group ? UserStatus::Admin_Group : UserStatus::Admin_Private;
}

void Enter(bool guest, bool admin, bool group, const std::vector<std::string> *players) {
  if (admin && GameManager::ins != nullptr)
    GameManager::ins->IsAdminOnline = true;
  if (InMenu_Server_Manager::ins != nullptr)
    InMenu_Server_Manager::ins->SetServerManager(true);
  if (GameManager::ins == nullptr)
    return;
  const std::vector<std::string> none;
  GameManager::ins->EnterGame(KindOf(guest, admin, group), players != nullptr ? players : &none);
}

} // namespace

void AppManager::SetAppInGame(bool Guest, bool Admin, bool Group, const std::vector<std::string> *ConPlayers,
                              bool /*isLbw*/) {
  if (OnLoadPanel != nullptr)
    OnLoadPanel->SetActive(false);
  Enter(Guest, Admin, Group, ConPlayers);
}

void AppManager::EnterTable(bool Guest, bool Admin, bool Group, const std::vector<std::string> *ConPlayers,
                            bool isLbw) {
  if (ins != nullptr)
    ins->SetAppInGame(Guest, Admin, Group, ConPlayers, isLbw);
  else
    Enter(Guest, Admin, Group, ConPlayers);
}
