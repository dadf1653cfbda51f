/*
 * Asks for the next round's betting shortly after the run starts and keeps the controller told of
 * how that went. DoTask calls StartNextRound first, and SendLater sends the command after its
 * wait. The controller then hears OpenNextRound from the answer in ReceivePayload, or from
 * SendStateTaskWarning when the run fails without one.
 */
#include "round/GameManager_Task_Online_RoundResult.h"

#include "round/GameManager.h"

bool GameManager_Task_Online_RoundResult::DoTask(GameManager *manager, TaskDone done) {
  if (!GameManager_Task_Online_Template::DoTask(manager, std::move(done)))
    return false;
  StopRoutineOnManager(RequestCall);
  if (GameManager_State_Controller *controller = Controller())
    controller->StartNextRound();
  if (Manager)
    RequestCall = StartRoutineOnManager(SendLater());
  return true;
}

platform::Routine GameManager_Task_Online_RoundResult::SendLater() {
  co_await platform::WaitForSeconds(0.2);
  // The link is checked after the wait, as it may have dropped meanwhile.
  if (!LinkUp()) {
    SendStateTaskWarning(TaskOutputOnline::SocketNotConnected);
    co_return;
  }
  currentTaskOutput = CurrentTaskState::Waiting;
  SendTaskCommand(SocketCallsInGame::PlaceYourBets);
}

void GameManager_Task_Online_RoundResult::ReceivePayload(const Velmora::Type::GenericAck &ack) {
  // The answer says whether the server opened the round, also when the frame then ignores it.
  if (GameManager_State_Controller *controller = Controller())
    controller->OpenNextRound(ack.success);
  GameManager_Task_Online_Template::ReceivePayload(ack);
}

void GameManager_Task_Online_RoundResult::SendStateTaskWarning(TaskOutputOnline output) {
  // A time-out or a lost link brings no answer, so the controller learns of it here.
  if (output != TaskOutputOnline::Done)
    if (GameManager_State_Controller *controller = Controller())
      controller->OpenNextRound(false);
  GameManager_Task_Online_Template::SendStateTaskWarning(output);
}

void GameManager_Task_Online_RoundResult::EndTaskNormally() {
  // A run ended within the 0.2 s sends nothing.
  StopRoutineOnManager(RequestCall);
  GameManager_Task_Online_Template::EndTaskNormally();
}
