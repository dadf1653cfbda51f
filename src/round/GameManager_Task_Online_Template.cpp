/*
 * Runs one socket command for a round task, from start to a single reported outcome. DoTask stores
 * the callback, a derived task sends through SendTaskCommand, and the reports come back to
 * HandleSocketError, OnSocketTimeOut or ReceivePayload. Those either retry or call
 * SendStateTaskWarning, which ends the run and then calls the state. The attempt number and
 * CurrentSocketIDCall are shared by all of these steps and decide which late callbacks still
 * count.
 */
#include "round/GameManager_Task_Online_Template.h"

#include "round/GameManager.h"
#include "session/InGame_Server_Manager.h"
#include "session/TSocketManager.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_GameSettings.h"
#include "table/InGame_Message_Manager.h"
#include "table/UIManager.h"

using Velmora::Type::GenericAck;

bool GameManager_Task_Online_Template::DoTask(GameManager *manager, TaskDone done) {
  // A run still going is ended first, so nothing of it acts for the new one.
  if (IsOnTask)
    EndTaskNormally();
  // The callback is stored before the manager check, so a missing manager can be reported through
  // it.
  currentTaskOutput = CurrentTaskState::Starting;
  IsOnTask = true;
  OnTaskDone = std::move(done);
  Manager = manager;
  if (RequireManager && !Manager) {
    SendStateTaskWarning(TaskOutputOnline::ManagerInvalid);
    return false;
  }
  GameManager *game = GManager();
  InGame_Message_Manager *message = game != nullptr ? game->Message : nullptr;
  if (HideMessage && message != nullptr)
    message->HidePanel();
  // A special message hides the footer whatever HideFooter says, and shows the panel again if
  // HideMessage has just hidden it.
  if (HasSpecialMessage) {
    HideFooterNow();
    if (message != nullptr) {
      message->ShowPanel();
      message->ShowMessage(InGame_MessageType::NormalMessage, false, OnThisTaskMessage);
    }
  } else if (HideFooter) {
    HideFooterNow();
  }
  return true;
}

void GameManager_Task_Online_Template::EndTaskNormally() {
  ForceStop();
  StopSocketTimeOut(CurrentSocketIDCall);
  IsOnTask = false;
  // The callback is dropped uncalled, which is what keeps this end quiet. SendStateTaskWarning
  // takes it out beforehand.
  OnTaskDone = nullptr;
}

void GameManager_Task_Online_Template::ReceivePayload(const GenericAck &ack) {
  // Leaving before the time-out is stopped lets that time-out go on and end the run.
  if (RefuseJoiningAck && IsOnTask)
    return;
  // The answer is in: its time-out has nothing left to report.
  StopSocketTimeOut(CurrentSocketIDCall);
  SendStateTaskWarning(ack.success ? TaskOutputOnline::Done : TaskOutputOnline::CallRefused);
}

void GameManager_Task_Online_Template::HandleSocketError(SocketResponse response, const std::string &id,
                                                         platform::RoutineHandle timeOut) {
  const auto retryOr = [this](TaskOutputOnline failure) {
    // CurrentRetries survives a retry and goes back to 0 only in ForceStop. With MaximumRetries at
    // 3, the first three failures raise it to 1, 2 and 3 and send again; the fourth finds 3 < 3
    // false and is reported.
    if (CanRetry && CurrentRetries < MaximumRetries) {
      ++CurrentRetries;
      Retrying = true;
      RetryTask();
    } else {
      SendStateTaskWarning(failure);
    }
  };
  switch (response) {
  case SocketResponse::NoInternet:
    SendStateTaskWarning(TaskOutputOnline::InternetMissing);
    break;
  case SocketResponse::NoSocket:
    SendStateTaskWarning(TaskOutputOnline::SocketNotConnected);
    break;
  case SocketResponse::NoInGame:
    break;
  case SocketResponse::NotSuccesful:
    retryOr(TaskOutputOnline::CallRefused);
    break;
  case SocketResponse::SocketTimeOut:
    retryOr(TaskOutputOnline::CallTimeOut);
    break;
  case SocketResponse::Sent:
    // The id and the routine are kept because StopSocketTimeOut needs both, and OnSocketTimeOut
    // compares its id with this one.
    CurrentSocketIDCall = id;
    CurrentTimeOutSocketCall = std::move(timeOut);
    IsOnTask = true;
    break;
  }
}

void GameManager_Task_Online_Template::OnSocketTimeOut(const std::string &id, TimeoutStages stage) {
  if (id != CurrentSocketIDCall)
    return;
  // Earlier stages pass without effect; only the last one counts as a failure.
  if (stage == TimeoutStages::TimeOut)
    HandleSocketError(SocketResponse::SocketTimeOut, id, {});
}

void GameManager_Task_Online_Template::StopSocketTimeOut(const std::string &id) {
  StopListening(id);
  if (SocketCallsManager *calls = calls_.get())
    calls->StopRoutine(CurrentTimeOutSocketCall);
  CurrentTimeOutSocketCall = {};
}

void GameManager_Task_Online_Template::StopListening(const std::string &id) {
  if (id.empty())
    return;
  // Without a socket-call manager from this run, the wait is removed through the global socket
  // manager, if there is one.
  if (SocketCallsManager *calls = calls_.get())
    calls->RemoveSocketTimeOut(id);
  else if (TSocketManager::ins != nullptr)
    TSocketManager::ins->HandlingCalls.RemoveWaitingEvent(id);
}

void GameManager_Task_Online_Template::SendStateTaskWarning(TaskOutputOnline output) {
  // StateOf gets the present state as well, because AlreadyOnTask must leave it unchanged.
  currentTaskOutput = StateOf(output, currentTaskOutput);
  // The run ends before the state hears of it, so a state that starts the task again from its
  // handler gets a clean run that this end cannot touch.
  TaskDone done = std::move(OnTaskDone);
  EndTaskNormally();
  // A second report in the same run finds no callback, so the state hears one outcome at most.
  if (done)
    done(output);
}

void GameManager_Task_Online_Template::ForceStop() {
  // This has to come before the id is cleared, since an empty id stops no listening.
  StopSocketTimeOut(CurrentSocketIDCall);
  Retrying = false;
  CurrentSocketIDCall.clear();
  CurrentRetries = 0;
  // Answers and stages still on their way belong to an attempt that is over.
  ++attempt_;
}

void GameManager_Task_Online_Template::RetryTask() {
  if (!LinkUp()) {
    // Reported as NoInternet, which is not retried, so a lost link ends the run instead of looping
    // back here.
    HandleSocketError(SocketResponse::NoInternet, "", {});
    return;
  }
  currentTaskOutput = CurrentTaskState::Retrying;
  Retrying = true;
  if (GameManager *game = GManager(); game != nullptr && game->Message != nullptr)
    game->Message->ShowPanel();
  // One dot is added per retry: the second shows "Waiting For Server Response..".
  ShowNormalMessage("Waiting For Server Response" + std::string(CurrentRetries, '.'));
  // The abandoned attempt's answer must not end the retry.
  StopSocketTimeOut(CurrentSocketIDCall);
  CurrentSocketIDCall.clear();
  // Sending raises the attempt number, which cuts off the callbacks of the earlier send.
  SendTaskCommand(OnlineTaskSocketRetry);
}

void GameManager_Task_Online_Template::SendTaskCommand(SocketCallsInGame command) {
  // The call is virtual, so a task whose command is answered with another type overrides it and
  // passes its own handler to SendCommand.
  SendCommand<GenericAck>(command, [this](const GenericAck &ack) { ReceivePayload(ack); });
}

GameManager *GameManager_Task_Online_Template::GManager() { return GameManager::ins; }

bool GameManager_Task_Online_Template::TurboMode() {
  return UIManager::ins != nullptr && UIManager::ins->gameSettings != nullptr &&
         UIManager::ins->gameSettings->GetTurboMode();
}

platform::RoutineHandle GameManager_Task_Online_Template::StartRoutineOnManager(platform::Routine routine) {
  // With no manager passed in, the current one hosts the routine. If there is none either, the
  // routine is not started and the handle stays empty.
  if (!Manager)
    Manager = GManager();
  GameManager *host = Manager.get();
  return host != nullptr ? host->StartRoutine(std::move(routine)) : platform::RoutineHandle{};
}

void GameManager_Task_Online_Template::StopRoutineOnManager(platform::RoutineHandle &handle) {
  if (GameManager *host = Manager.get())
    host->StopRoutine(handle);
  // The handle is emptied even when the manager is gone, so it cannot name a finished run's
  // routine.
  handle = {};
}

GameManager_State_Controller *GameManager_Task_Online_Template::Controller() {
  return GManager() != nullptr ? GManager()->CurrentController : nullptr;
}

bool GameManager_Task_Online_Template::LinkUp() {
  const GameManager *game = GManager();
  return game != nullptr && game->ServerManager != nullptr && game->ServerManager->IsOnline();
}

void GameManager_Task_Online_Template::HideFooterNow() {
  if (GameManager *game = GManager(); game != nullptr && game->Footer != nullptr)
    game->Footer->HideFooter();
}

void GameManager_Task_Online_Template::ShowNormalMessage(const std::string &text) {
  if (GameManager *game = GManager(); game != nullptr && game->Message != nullptr)
    game->Message->ShowMessage(InGame_MessageType::NormalMessage, false, text);
}

SocketCallsManager *GameManager_Task_Online_Template::CallsForSending() {
  SocketCallsManager *calls = GManager() != nullptr ? GManager()->Tocket : nullptr;
  if (calls == nullptr) {
    SendStateTaskWarning(TaskOutputOnline::ManagerInvalid);
    return nullptr;
  }
  // Kept so that a later stop reaches the same manager the command went through.
  calls_ = calls;
  return calls;
}

CurrentTaskState GameManager_Task_Online_Template::StateOf(TaskOutputOnline output, CurrentTaskState now) {
  switch (output) {
  case TaskOutputOnline::Starting:
    return CurrentTaskState::Starting;
  case TaskOutputOnline::AlreadyOnTask:
    return now;
  case TaskOutputOnline::Done:
    return CurrentTaskState::DoneSuccesfully;
  default:
    // Every outcome not named above counts as a failure.
    return CurrentTaskState::DoneNotSucessfully;
  }
}
