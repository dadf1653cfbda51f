/*
 * Restarts the idle clock on any key and, on a one-player table in game, compares the elapsed
 * seconds with the warning and kick limits. IdleCheck must run before TimeToKickUser, because it
 * refreshes the CurrentTimer that the latter reads. AlreadySentToast limits each idle spell to one
 * warning.
 */
#include "table/InGame_IdleChec.h"

#include "lobby/InMenu_Server_Manager.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Input.h"
#include "social/ToastAdminGroup_Manager.h"
#include "table/UIManager.h"

namespace {

float Now() { return static_cast<float>(platform::Time::time()); }

bool WatchedTable() {
  if (InMenu_Server_Manager::ins == nullptr || InMenu_Server_Manager::ins->gameState != ServerGameState::InGame)
    return false;
  return UIManager::ins != nullptr && UIManager::ins->CurrentTableDetail &&
         UIManager::ins->CurrentTableDetail->no_of_players == "one";
}

} // namespace

void InGame_IdleChec::Start() {
  LastIdleTime = Now();
  AlreadySentToast = false;
}

bool InGame_IdleChec::IdleCheck() {
  CurrentTimer = Now() - LastIdleTime;
  return CurrentTimer > static_cast<float>(IdleTimeSetting);
}

void InGame_IdleChec::Update() {
  if (platform::ui::Input::anyKey() || platform::ui::Input::anyKeyDown())
    LastIdleTime = Now();
  if (!WatchedTable())
    return;
  if (!IdleCheck()) {
    AlreadySentToast = false;
    return;
  }
  if (TimeToKickUser()) {
    // Restarting the clock keeps the next frame from kicking again: 961 idle seconds fall back to
    // about zero.
    LastIdleTime = Now();
    AlreadySentToast = true;
    platform::PlayerPrefs::SetInt("KickedForInactivity", 1);
    if (UIManager::ins != nullptr)
      UIManager::ins->SetbacktoMenu(true);
    return;
  }
  if (!AlreadySentToast) {
    AlreadySentToast = true;
    if (ToastManagerShow != nullptr)
      ToastManagerShow->ShowToastWithID(true);
  }
}
