#pragma once
// The owner's and the group admin's recovery after a failure (the wait-for-changes state): 0.2 s
// later it goes back to place-your-bets when connected, or takes the rejoin branch: it records the
// table to rejoin and leaves for the menu, which joins it again once the socket is back, so bets
// and puck come back from the server. It sends no command and reports no outcome.

#include "round/GameManager_Task_Online_Template.h"

class GameManager_Task_Online_GroupWaitingChanges : public GameManager_Task_Online_Template {
public:
  bool DoTask(GameManager *manager, TaskDone done) override;
  void EndTaskNormally() override;
  void ForceEndTask() override { EndTaskNormally(); }

private:
  platform::Routine Recover();

  platform::RoutineHandle routine_;
};
