#pragma once
// The owner's and the group admin's place-your-bets task: opens the round's betting with
// "place-your-bets", unless betting is already open or the round-result task has opened it, and
// starts the round's ready list, undo list and rank-tab refresh.

#include "round/GameManager_Task_Online_Template.h"

class GameManager_Task_Online_PlaceYourBets : public GameManager_Task_Online_Template {
public:
  bool DoTask(GameManager *manager, TaskDone done) override;
  void ForceEndTask() override { EndTaskNormally(); }

private:
  void SendOrSkip();
  // The owner's net of the stored round result goes to the rank tab once per result.
  static void AddOwnersNet();
};
