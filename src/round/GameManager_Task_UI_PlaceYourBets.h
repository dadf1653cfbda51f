#pragma once
// The place-your-bets presentation: a new undo round, the "Place Your Bets" banner unless the round was
// already announced, then the footer with the table's roll button (the group admin's with its count of
// players whose bets are in).

#include "round/GameManager_Task_UI_Template.h"

class GameManager_Task_UI_PlaceYourBets : public GameManager_Task_UI_Template {
public:
  bool DoTask(GameManager *manager, TaskDone done) override;
  // Also forgets that the next round was announced: the place-your-bets state is being left.
  void ForceEndTask() override;

  static constexpr double kBannerSeconds = 2;

private:
  platform::Routine OpenBetting();
};
