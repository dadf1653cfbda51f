#pragma once
// The group member's place-your-bets task: the member sends nothing to open a round; the task clears
// the last round's glows and countdown, shows "Place Your Bets" (unless the round was announced
// already) and shows the group roll button.

#include "round/GameManager_Task_Online_Template.h"

class GameManager_Task_Online_User_PlaceYourBets : public GameManager_Task_Online_Template {
public:
  bool DoTask(GameManager *manager, TaskDone done) override;
  void EndTaskNormally() override;
  void ForceEndTask() override { EndTaskNormally(); }

private:
  platform::Routine ChangeUI();
  platform::RoutineHandle banner_;
};
