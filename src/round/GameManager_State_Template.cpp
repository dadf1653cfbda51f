/*
 * Runs one entry of a round state from the start of its tasks to the single report of its result.
 * StartTask ties each task's callback to the entry number; the done methods pass the outcome to
 * the controller's handler first, then set stateStatus, and Finish reports once no task is left to
 * wait for. Handlers may switch the state while they are being called, so the entry number is
 * compared again after a handler returns and before the state goes on.
 */
#include "round/GameManager_State_Template.h"

#include <memory>

#include "bets/InGame_BetsController.h"
#include "platform/core/Log.h"
#include "round/GameManager.h"
#include "round/GameManager_Task_Online_Template.h"
#include "round/GameManager_Task_UI_Template.h"

void GameManager_State_Template::Do(OnlineOutput onlineDone, UIOutput uiDone, StateDone tasksDone) {
  const std::uint64_t entry = ++entry_;
  finished_ = false;
  TasksDone = std::move(tasksDone);
  stateStatus = GameState_Progress::Starting;
  if (GameManager::ins == nullptr) {
    stateStatus = GameState_Progress::Error;
    platform::Debug::LogError("Game Manager Null!");
    return;
  }
  // Kept before the server task starts: it may report Done at once and start the presentation.
  UITaskEvent = uiDone;
  if (OnlineTask != nullptr) {
    HandleOnlineTask(std::move(onlineDone));
  } else {
    OnlineTaskEvent = onlineDone;
    if (onlineDone)
      onlineDone(TaskOutputOnline::NonExisting, stateName);
  }
  // The outcome handler may have left this entry already. With DoOnlineFirst the presentation is
  // started from OnlineTaskDone instead.
  if (!ForCurrentEntry(entry) || DoOnlineFirst)
    return;
  if (UITask != nullptr)
    HandleUITask(std::move(uiDone));
  else if (uiDone)
    uiDone(TaskOutputUI::NonExisting, stateName);
}

template <class Task, class Output>
void GameManager_State_Template::StartTask(Task &task, std::function<void(Output, GameState)> &event,
                                           std::function<void(Output, GameState)> callback,
                                           void (GameManager_State_Template::*done)(Output), Output refused) {
  // A run still going is left alone only with WaitForLastTaskToFinish on and ResetTaskOnNew off;
  // the other three combinations end it before the new start.
  if (task.OnTask() && !(WaitForLastTaskToFinish && !ResetTaskOnNew))
    task.ForceEndTask();
  // Stored before DoTask, because the task may report before that call returns.
  event = std::move(callback);
  const std::uint64_t entry = entry_;
  // Shared with the callback, which can outlive this call; a plain local would be gone by then.
  auto reported = std::make_shared<bool>(false);
  const bool started = task.DoTask(GameManager::ins, [this, entry, reported, done](Output output) {
    *reported = true;
    // A run started in entry 3 and reporting after Exit has raised the number to 4 is dropped
    // here.
    if (ForCurrentEntry(entry))
      (this->*done)(output);
  });
  // A task that refused without a word still gets its outcome heard.
  if (!started && !*reported && ForCurrentEntry(entry) && event)
    event(refused, stateName);
}

void GameManager_State_Template::HandleOnlineTask(OnlineOutput callback) {
  StartTask(*OnlineTask, OnlineTaskEvent, std::move(callback), &GameManager_State_Template::OnlineTaskDone,
            TaskOutputOnline::ManagerInvalid);
}

void GameManager_State_Template::HandleUITask(UIOutput callback) {
  StartTask(*UITask, UITaskEvent, std::move(callback), &GameManager_State_Template::UITaskDone,
            TaskOutputUI::ManagerInvalid);
}

void GameManager_State_Template::OnlineTaskDone(TaskOutputOnline output) {
  const std::uint64_t entry = entry_;
  if (OnlineTaskEvent)
    OnlineTaskEvent(output, stateName);
  if (!ForCurrentEntry(entry))
    return;
  if (output == TaskOutputOnline::Done) {
    stateStatus = GameState_Progress::Succesfull;
    if (DoOnlineFirst) {
      // The event goes in as a copy, since StartTask moves its argument back into this same
      // member.
      if (UITask != nullptr)
        HandleUITask(UITaskEvent);
      else if (UITaskEvent)
        UITaskEvent(TaskOutputUI::NonExisting, stateName);
    }
  } else {
    stateStatus = GameState_Progress::Error;
  }
  // A presentation still running finishes the state from UITaskDone. After a failed server task
  // with DoOnlineFirst it was never started, so the state ends here with Error.
  if (!ForCurrentEntry(entry) || (UITask != nullptr && UITask->OnTask()))
    return;
  Finish();
}

void GameManager_State_Template::UITaskDone(TaskOutputUI output) {
  const std::uint64_t entry = entry_;
  if (UITaskEvent)
    UITaskEvent(output, stateName);
  if (!ForCurrentEntry(entry))
    return;
  // The last report decides, also over a server task that failed before.
  stateStatus =
      output == TaskOutputUI::Unsucesfull ? GameState_Progress::Error : GameState_Progress::Succesfull;
  // Side by side, whichever task ends last finishes the state.
  if (!DoOnlineFirst && OnlineTask != nullptr && OnlineTask->OnTask())
    return;
  Finish();
}

void GameManager_State_Template::Exit() {
  // Raised before the tasks are ended, so whatever they report while ending is already stale.
  ++entry_;
  if (OnlineTask != nullptr)
    OnlineTask->ForceEndTask();
  OnlineTaskEvent = nullptr;
  if (UITask != nullptr)
    UITask->ForceEndTask();
  UITaskEvent = nullptr;
  stateStatus = GameState_Progress::NonExisting;
}

void GameManager_State_Template::Finish() {
  if (finished_)
    return;
  // Set before the report: the controller may enter this state again from within it, and Do clears
  // the flag for that new entry.
  finished_ = true;
  if (TasksDone)
    TasksDone(stateName, stateStatus, false);
}

void GameManager_State_Template::CloseBetting() {
  if (GameManager::ins != nullptr && GameManager::ins->BetsController != nullptr)
    GameManager::ins->BetsController->SetGameToNotAllowUserBets();
}
