/*
 * Ties the betting gate and the table screen to how each round step ended. Every handler runs the
 * template's version first and then reads stateStatus, which that call may have changed. An online
 * error acts at once, while a success normally waits for the UI task to be done. Leaving a state
 * closes betting whatever its status.
 */
#include "round/GameMenu_States.h"

#include "bets/InGame_BetsController.h"
#include "round/GameManager.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Message_Manager.h"
#include "ui/ModalQueueBehaviour.h"

void GameMenu_States_PlaceYourBets::OnlineTaskDone(TaskOutputOnline output) {
  GameManager_State_Template::OnlineTaskDone(output);
  // With a UI task set, a success does nothing here yet: UITaskDone opens betting after the
  // presentation. Without one there is nothing to wait for, so the gate opens now.
  if (stateStatus == GameState_Progress::Error)
    CloseBetting();
  else if (stateStatus == GameState_Progress::Succesfull && UITask == nullptr)
    OpenBetting();
}

void GameMenu_States_PlaceYourBets::UITaskDone(TaskOutputUI output) {
  GameManager_State_Template::UITaskDone(output);
  if (stateStatus == GameState_Progress::Succesfull)
    OpenBetting();
}

void GameMenu_States_PlaceYourBets::Exit() {
  GameManager_State_Template::Exit();
  CloseBetting();
  if (ModalQueueBehaviour::ModalQueue != nullptr)
    ModalQueueBehaviour::ModalQueue->Hide();
}

void GameMenu_States_PlaceYourBets::OpenBetting() {
  GameManager *game = GameManager::ins;
  if (game == nullptr)
    return;
  // The gate opens before the controller gets its request, so the request is handled with betting
  // already allowed.
  if (game->BetsController != nullptr)
    game->BetsController->SetGameToAllowUserBets();
  if (game->CurrentController != nullptr)
    game->CurrentController->HandleUserButtonRequest(UserRequest::ClickedMyBets);
}

void GameMenu_States_ClosedBetting::OnlineTaskDone(TaskOutputOnline output) {
  GameManager_State_Template::OnlineTaskDone(output);
  if (stateStatus == GameState_Progress::Error)
    CloseBetting();
}

void GameMenu_States_ClosedBetting::UITaskDone(TaskOutputUI output) {
  GameManager_State_Template::UITaskDone(output);
  if (stateStatus == GameState_Progress::Succesfull)
    CloseBetting();
}

// Does not look at stateStatus, so a state left before its tasks finished still closes betting.
void GameMenu_States_ClosedBetting::Exit() {
  GameManager_State_Template::Exit();
  CloseBetting();
}

void GaneMenu_States_WaitForChanges::OnlineTaskDone(TaskOutputOnline output) {
  GameManager_State_Template::OnlineTaskDone(output);
  if (stateStatus == GameState_Progress::Error)
    ShowWaitingView();
}

void GaneMenu_States_WaitForChanges::UITaskDone(TaskOutputUI output) {
  GameManager_State_Template::UITaskDone(output);
  if (stateStatus == GameState_Progress::Succesfull)
    ShowWaitingView();
}

void GaneMenu_States_WaitForChanges::Exit() {
  GameManager_State_Template::Exit();
  ShowWaitingView();
}

// Betting closes before the manager check, so a missing manager skips just the panel and the
// footer.
void GaneMenu_States_WaitForChanges::ShowWaitingView() {
  CloseBetting();
  GameManager *game = GameManager::ins;
  if (game == nullptr)
    return;
  if (game->Message != nullptr)
    game->Message->ShowPanel();
  if (game->Footer != nullptr)
    game->Footer->HideFooter();
}
