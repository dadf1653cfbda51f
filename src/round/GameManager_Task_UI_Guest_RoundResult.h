#pragma once
// The practice table's round result, worked out on the device: every bet is resolved for the drawn
// dice, then the dice animation, the stickman's call, the chip effects and their end, the end of the
// dice animation, the round booked to the bankroll and the rolls tab, the come and don't-come travel
// with the local ranking and "Place Your Bets", and the puck. Turbo shortens the waits and plays no
// chip effects.
//
// Cut short by a state change it ends the chip effects and tidies the screen; the booking, travel and
// puck it had not reached stay undone.

#include "round/GameManager_Task_UI_RoundResult_Steps.h"

class GameManager_Task_UI_Guest_RoundResult : public GameManager_Task_UI_RoundResult_Steps {
public:
  bool DoTask(GameManager *manager, TaskDone done) override;
  void EndTaskNormally() override;
  void ForceEndTask() override;

  void StartDiceAnimation();
  platform::Routine AfterStartDiceAnimationEnded(Settings settings);
  platform::Routine AfterEndDiceAnimationEnded();

  // The turbo waits.
  static constexpr double kTurboWinWait = 0.35;
  static constexpr double kTurboDisableWait = 0.1;
  static constexpr double kBookingWait = 0.1;
  static constexpr double kTurboAfterBookingWait = 0.1;
  static constexpr double kTurboPuckWait = 0.5;

protected:
  // Also writes the player's net into the round's history entry.
  Settings Get_DiceSettings() override;
  platform::Routine AfterDiceStartPart(Settings settings) override { return AfterStartDiceAnimationEnded(settings); }
  platform::Routine AfterDiceEndPart() override { return AfterEndDiceAnimationEnded(); }
  double WinEffectStep() override;
  double DisableWinEffectStep() override;
  void TravelStepNow() override {
    BookingStep();
    AfterBookingStep();
  }
  void PuckStepNow() override { PuckStep(); }

private:
  double BookingStep();
  double AfterBookingStep();
  double PuckStep();

  int total_ = 0;
};
