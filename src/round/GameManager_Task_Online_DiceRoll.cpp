/*
 * Carries one roll from the request to the server's result. DoTask starts SendRoll, which asks for
 * the roll directly or through the manual roll screen; both ways meet in RequestRoll, which
 * listens for the result and sends the command. The acknowledgement only confirms the request, and
 * the round-result event completes the task. EndTaskNormally undoes what a run set up: the
 * listener, the request number and the sending routine.
 */
#include "round/GameManager_Task_Online_DiceRoll.h"

#include "round/GameManager.h"
#include "session/TSocketManager.h"
#include "table/Game_SoundsCalls.h"
#include "table/InGame_Message_Manager.h"
#include "ui/ModalContainerBehaviour.h"

bool GameManager_Task_Online_DiceRoll::DoTask(GameManager *manager, TaskDone done) {
  if (!GameManager_Task_Online_Template::DoTask(manager, std::move(done)))
    return false;
  GotDiceRollAck = false;
  WaitingForDiceRollAck = false;
  // Cleared so that the previous round's result can't be taken for this roll's.
  if (GameManager *game = GManager())
    game->SetRoundResult(std::nullopt);
  sending_ = StartRoutineOnManager(SendRoll());
  return true;
}

platform::Routine GameManager_Task_Online_DiceRoll::SendRoll() {
  ++IDRollRequest;
  const GameManager_State_Controller *controller = Controller();
  GameManager *game = GManager();
  // The group admin hears the dice-out call here because the my-bets task skips it for him. The
  // call returns the seconds to wait for it.
  if (controller != nullptr && controller->ControllerStatus == UserStatus::Admin_Group && game != nullptr &&
      game->CallManager != nullptr)
    co_await platform::WaitForSeconds(game->CallManager->PlayDiceAreOut(TurboMode()));
  // The task may have been ended during the wait; a roll must not go out after that.
  if (!IsOnTask)
    co_return;
  game = GManager();
  // Only a table rolled by hand asks for the faces; every other roll type is the server's to draw.
  if (game != nullptr && game->CurrentRollType == RollBtnType::ManualRoll)
    SendManualRequest();
  else
    RequestRoll();
}

void GameManager_Task_Online_DiceRoll::SendManualRequest() {
  ModalContainerBehaviour *dialogs = ModalContainerBehaviour::ins;
  if (dialogs == nullptr) {
    SendStateTaskWarning(TaskOutputOnline::ManagerInvalid);
    return;
  }
  // The screen is given the current request number, and its answer counts only while that number
  // still holds.
  dialogs->showRollScreen(
      [this](int request) {
        if (request != IDRollRequest)
          return;
        RequestRoll();
        // Makes a repeated answer harmless: a screen opened as request 7 sends one roll and raises
        // the number to 8, so a second answer for 7 is ignored.
        ++IDRollRequest;
      },
      [this](int request) {
        if (request != IDRollRequest)
          return;
        SendStateTaskWarning(TaskOutputOnline::NonExisting);
      },
      IDRollRequest);
}

void GameManager_Task_Online_DiceRoll::RequestRoll() {
  if (!LinkUp()) {
    SendStateTaskWarning(TaskOutputOnline::SocketNotConnected);
    return;
  }
  currentTaskOutput = CurrentTaskState::Waiting;
  // Listening starts before the command is sent, so a quick result is not missed.
  if (TSocketManager::ins != nullptr)
    TSocketManager::ins->HandlingData.NewRoundResultArrived.Add(
        this,
        [this](const Velmora::Events::EventGenericMessageArgs &result) { NewRoundResultArrived(result); });
  WaitingForDiceRollAck = true;
  SendTaskCommand(SocketCallsInGame::RollDice);
}

void GameManager_Task_Online_DiceRoll::ReceivePayload(const Velmora::Type::GenericAck &ack) {
  if (RefuseJoiningAck)
    return;
  // The staged time-out runs on: the round result must still come within the roll's budget. Its
  // handle stays held, so the run's end stops it.
  StopListening(CurrentSocketIDCall);
  if (!ack.success) {
    SendStateTaskWarning(TaskOutputOnline::CallRefused);
    return;
  }
  // The task stays open here; only the round result reports Done.
  GotDiceRollAck = true;
}

void GameManager_Task_Online_DiceRoll::NewRoundResultArrived(
    const Velmora::Events::EventGenericMessageArgs &result) {
  if (!IsOnTask)
    return;
  // Stored before Done is reported, because that report can start the presentation and the next
  // state, which need the result.
  if (GameManager *game = GManager())
    game->SetRoundResult(result);
  SendStateTaskWarning(TaskOutputOnline::Done);
}

void GameManager_Task_Online_DiceRoll::OnSocketTimeOut(const std::string &id, TimeoutStages stage) {
  if (id != CurrentSocketIDCall)
    return;
  if (stage == TimeoutStages::TimeOut) {
    HandleSocketError(SocketResponse::SocketTimeOut, id, {});
    return;
  }
  GameManager *game = GManager();
  if (game != nullptr && game->Message != nullptr)
    game->Message->ShowPanel();
  // The stage's value plus one gives the dots: value 0 shows one, value 2 shows three.
  ShowNormalMessage("Waiting For Server Response" + std::string(static_cast<int>(stage) + 1, '.'));
}

void GameManager_Task_Online_DiceRoll::EndTaskNormally() {
  GameManager_Task_Online_Template::EndTaskNormally();
  WaitingForDiceRollAck = false;
  // The listener holds a pointer to this task and is registered under it, so it is removed with
  // every end.
  if (TSocketManager::ins != nullptr)
    TSocketManager::ins->HandlingData.NewRoundResultArrived.Remove(this);
  ++IDRollRequest;
  StopRoutineOnManager(sending_);
}
