/*
 * Gets the table out of a failed round by clearing the shown bets, waiting briefly and then
 * choosing between new betting and leaving to rejoin. The choice rests on the connection and on
 * the controller's RecoveryMustRejoin, both read after the wait.
 */
#include "round/GameManager_Task_Online_GroupWaitingChanges.h"

#include "round/GameManager.h"
#include "session/CurrentTable.h"
#include "session/TSocketManager.h"
#include "table/UIManager.h"

bool GameManager_Task_Online_GroupWaitingChanges::DoTask(GameManager *manager, TaskDone done) {
  if (!GameManager_Task_Online_Template::DoTask(manager, std::move(done)))
    return false;
  StopRoutineOnManager(routine_);
  if (UIManager::ins != nullptr)
    UIManager::ins->DespawnMyBetsF(nullptr);
  routine_ = StartRoutineOnManager(Recover());
  return true;
}

platform::Routine GameManager_Task_Online_GroupWaitingChanges::Recover() {
  co_await platform::WaitForSeconds(0.2);
  GameManager *game = GManager();
  GameManager_State_Controller *controller = Controller();
  if (game == nullptr || controller == nullptr)
    co_return;
  const bool online =
      TSocketManager::ins != nullptr && TSocketManager::ins->SocketOpen() && game->HasInternetConnection();
  // A working connection is not enough: when the controller demands a rejoin, the table is left
  // even with the socket open.
  if (online && !controller->RecoveryMustRejoin()) {
    controller->SwitchToState(controller->PlaceYourBets, true, true);
    co_return;
  }
  // Recorded before leaving, while the current table is still known.
  if (TSocketManager::ins != nullptr)
    TSocketManager::ins->SocketRejoinTableID = velmora::session::CurrentTableId();
  if (UIManager::ins != nullptr)
    UIManager::ins->SetbacktoMenu(true);
  else
    game->LeaveTable();
}

void GameManager_Task_Online_GroupWaitingChanges::EndTaskNormally() {
  StopRoutineOnManager(routine_);
  GameManager_Task_Online_Template::EndTaskNormally();
}
