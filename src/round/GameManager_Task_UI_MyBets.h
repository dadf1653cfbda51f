#pragma once
// The my-bets presentation of a table without a server answer: every staked bet is recorded in the
// round's my-bets request and glows as accepted; in turbo it is done at once.

#include "round/GameManager_Task_UI_Template.h"

class GameManager_Task_UI_MyBets : public GameManager_Task_UI_Template {
public:
  bool DoTask(GameManager *manager, TaskDone done) override;
  void ForceEndTask() override;

  bool IsOnBetsShow = false;
  // The pause after the highlight.
  float BetsWinDurationAfter = 0.5f;

private:
  platform::Routine ShowAcceptedBets();
};
