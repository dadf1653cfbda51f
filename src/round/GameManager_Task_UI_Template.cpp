#include "round/GameManager_Task_UI_Template.h"

#include "round/GameManager.h"
#include "table/InGame_GameSettings.h"
#include "table/UIManager.h"

bool GameManager_Task_UI_Template::DoTask(GameManager *manager, TaskDone done) {
  // A run still going is ended first: its routine must not act for the new one.
  if (IsOnTask)
    EndTaskNormally();
  currentTaskOutput = TaskOutputUI::Starting;
  IsOnTask = true;
  host_ = manager;
  if (RequireManager && Manager() == nullptr) {
    IsOnTask = false;
    currentTaskOutput = TaskOutputUI::ManagerInvalid;
    if (done)
      done(TaskOutputUI::ManagerInvalid);
    return false;
  }
  OnTaskDone = std::move(done);
  return true;
}

void GameManager_Task_UI_Template::EndTaskNormally() {
  // Whatever RequireManager says: a routine left running would act for a run that has ended.
  if (GameManager *host = host_.get())
    host->StopRoutine(HandleUI);
  HandleUI = {};
  IsOnTask = false;
  OnTaskDone = nullptr;
}

GameManager *GameManager_Task_UI_Template::Manager() { return GameManager::ins; }

bool GameManager_Task_UI_Template::TurboMode() {
  return UIManager::ins != nullptr && UIManager::ins->gameSettings != nullptr &&
         UIManager::ins->gameSettings->GetTurboMode();
}

platform::RoutineHandle GameManager_Task_UI_Template::StartRoutineOnManager(platform::Routine routine) {
  GameManager *host = host_.get() ? host_.get() : Manager();
  host_ = host;
  HandleUI = host != nullptr ? host->StartRoutine(std::move(routine)) : platform::RoutineHandle{};
  return HandleUI;
}

void GameManager_Task_UI_Template::Finish() {
  currentTaskOutput = TaskOutputUI::Done;
  TaskDone done = std::move(OnTaskDone);
  EndTaskNormally();
  if (done)
    done(TaskOutputUI::Done);
}
