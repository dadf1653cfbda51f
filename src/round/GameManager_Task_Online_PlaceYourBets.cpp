/*
 * Starts a round's betting for the side that runs the table. DoTask lets the frame begin the run,
 * resets what the last round left behind, then has SendOrSkip either report at once or send the
 * command, whose answer comes back through the frame. SendOrSkip may therefore have ended the run,
 * and called the state back, before DoTask goes on, so the steps after it do not rely on a run
 * still going.
 */
#include "round/GameManager_Task_Online_PlaceYourBets.h"

#include "bets/UndoLastMove.h"
#include "history/RankTab_Core.h"
#include "history/RollsTab_Core.h"
#include "round/GameManager.h"
#include "table/UIManager.h"

bool GameManager_Task_Online_PlaceYourBets::DoTask(GameManager *manager, TaskDone done) {
  if (!GameManager_Task_Online_Template::DoTask(manager, std::move(done)))
    return false;
  if (GameManager_State_Controller *controller = Controller())
    controller->Players.clear();
  if (UIManager::ins != nullptr)
    UIManager::ins->DespawnMyBetsF(nullptr);
  SendOrSkip();
  if (UndoLastMove::Ins != nullptr)
    UndoLastMove::Ins->New_Round();
  UIManager *hub = UIManager::ins;
  if (hub != nullptr && hub->RankTab_Core_ != nullptr)
    hub->RankTab_Core_->Refresh(
        hub->RollsTab_Core_ != nullptr ? hub->RollsTab_Core_->Get_LastRollAllID() : "0", false);
  AddOwnersNet();
  return true;
}

void GameManager_Task_Online_PlaceYourBets::SendOrSkip() {
  GameManager_State_Controller *controller = Controller();
  // A round that is already open, or already asked for, counts as Done without a second command.
  if (controller != nullptr && (controller->IsReadyPlaceYourBets() || controller->SentPlaceYourBetsRequest)) {
    SendStateTaskWarning(TaskOutputOnline::Done);
    return;
  }
  if (!LinkUp()) {
    SendStateTaskWarning(TaskOutputOnline::SocketNotConnected);
    return;
  }
  currentTaskOutput = CurrentTaskState::Waiting;
  SendTaskCommand(SocketCallsInGame::PlaceYourBets);
}

void GameManager_Task_Online_PlaceYourBets::AddOwnersNet() {
  GameManager *game = GManager();
  GameManager_State_Controller *controller = Controller();
  UIManager *hub = UIManager::ins;
  // Only the Admin_Private status gets past here. A group admin leaves the stored result
  // uncounted.
  if (game == nullptr || controller == nullptr || controller->ControllerStatus != UserStatus::Admin_Private ||
      !game->CurrentRoundResult || game->CurrentRoundResultCounted || hub == nullptr ||
      hub->RankTab_Core_ == nullptr)
    return;
  // Entering place-your-bets again after a failure must not count the same round twice.
  game->CurrentRoundResultCounted = true;
  // A result without data is still entered, with a change of 0.
  const auto &data = game->CurrentRoundResult->payload.d;
  hub->RankTab_Core_->AddUserWinLoss(data ? data->bankroll_change : 0, game->Get_UserScreenName(), true);
}
