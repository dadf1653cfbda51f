/*
 * Holds a group member in the waiting state until the socket is open, the device has internet and
 * the admin is online. DoTask clears the table display and starts CheckUserState, which reports at
 * most one outcome through SendStateTaskWarning. The handle check_ links the two: a new start or
 * the end of the task stops the earlier watch, so two watches don't report for one wait.
 */
#include "round/GameManager_Task_Online_WaitingChanges.h"

#include "history/RankTab_Core.h"
#include "history/RollsTab_Core.h"
#include "round/GameManager.h"
#include "session/CurrentTable.h"
#include "session/TSocketManager.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Message_Manager.h"
#include "table/UIManager.h"

namespace {

bool Connected(const GameManager &game) {
  return TSocketManager::ins != nullptr && TSocketManager::ins->SocketOpen() && game.HasInternetConnection();
}

} // namespace

bool GameManager_Task_Online_WaitingChanges::DoTask(GameManager *manager, TaskDone done) {
  // Done before the base class is asked, so the footer goes even when the start is refused.
  HideFooterNow();
  if (!GameManager_Task_Online_Template::DoTask(manager, std::move(done)))
    return false;
  UIManager *hub = UIManager::ins;
  if (hub != nullptr)
    hub->DespawnMyBetsF(nullptr);
  StopRoutineOnManager(check_);
  check_ = StartRoutineOnManager(CheckUserState());
  if (hub != nullptr && hub->RankTab_Core_ != nullptr)
    hub->RankTab_Core_->Refresh(hub->RollsTab_Core_ != nullptr ? hub->RollsTab_Core_->Get_LastRollAllID() : "0",
                                false);
  return true;
}

platform::Routine GameManager_Task_Online_WaitingChanges::CheckUserState() {
  co_await platform::WaitForSeconds(1);
  GameManager *game = GManager();
  // The task may have ended during the one-second wait, and a report from it would then come too
  // late.
  if (!IsOnTask || game == nullptr)
    co_return;
  // A missing link counts as failure only at this first look. If it drops later, the wait below
  // simply goes on until it is back.
  if (!Connected(*game)) {
    SendStateTaskWarning(TaskOutputOnline::SocketNotConnected);
    co_return;
  }
  if (!game->IsAdminOnline) {
    const Tables *table = velmora::session::CurrentTableRecord();
    if (game->Message != nullptr)
      game->Message->ShowMessage(InGame_MessageType::NormalMessage, false,
                                 "Waiting for " + (table != nullptr ? table->AdminName : std::string()) +
                                     " to join the table");
    // From here the watch looks every frame.
    co_await platform::WaitUntil([this] {
      const GameManager *g = GManager();
      // Leaving the task also ends the wait, so the coroutine doesn't linger; the check after it
      // tells the two endings apart.
      return !IsOnTask || (g != nullptr && Connected(*g) && g->IsAdminOnline);
    });
    if (!IsOnTask)
      co_return;
  }
  SendStateTaskWarning(TaskOutputOnline::Done);
}

void GameManager_Task_Online_WaitingChanges::EndTaskNormally() {
  StopRoutineOnManager(check_);
  GameManager_Task_Online_Template::EndTaskNormally();
}
