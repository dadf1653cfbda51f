#pragma once
// The practice table's dice roll: the stickman's dice-out call, then the two dice drawn on the
// device; the state is done when the call has been heard.

#include <utility>

#include "round/GameManager_Task_UI_Template.h"

class GameManager_Task_UI_DiceRoll : public GameManager_Task_UI_Template {
public:
  bool DoTask(GameManager *manager, TaskDone done) override;
  void ForceEndTask() override;

  // Opens the round's bet record and draws the dice into the dice state.
  static void GetRolledDiceCalculation();
  // The two faces a draw of r gives: r mod 36 picks one of the 36 ordered pairs.
  static std::pair<int, int> DiceOf(int r);
  // Each of the 36 pairs comes from this many values of r.
  static constexpr int kDrawsPerPair = 1200;
  static constexpr int kDrawRange = 36 * kDrawsPerPair;

private:
  platform::Routine Roll();
};
