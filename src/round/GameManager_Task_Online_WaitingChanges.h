#pragma once
// The group member's waiting task: done once the link is up and the admin is at the table; until the
// admin comes it says whom the member waits for and checks every frame.

#include "round/GameManager_Task_Online_Template.h"

class GameManager_Task_Online_WaitingChanges : public GameManager_Task_Online_Template {
public:
  bool DoTask(GameManager *manager, TaskDone done) override;
  void EndTaskNormally() override;
  void ForceEndTask() override { EndTaskNormally(); }

private:
  platform::Routine CheckUserState();
  platform::RoutineHandle check_;
};
