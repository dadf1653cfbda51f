#pragma once
// The practice table's round result, worked out on the device: every bet is resolved for the drawn
// dice, then the dice animation, the stickman's call, the chip effects and their end, the end of the
// dice animation, the round booked to the bankroll and the rolls tab, the come and don't-come travel
// with the local ranking and "Place Your Bets", and the puck. Turbo shortens the waits and plays no
// chip effects.
//
// Cut short by a state change it ends the chip effects and tidies the screen; the booking, travel and
// puck it had not reached stay undone.

#include "round/DiceAnimationTypes.h"
#include "round/GameManager_Task_UI_Template.h"
#include "round/RoundTypes.h"

class GameManager_Task_UI_Guest_RoundResult : public GameManager_Task_UI_Template {
public:
  using Settings = Tovarin::InGame::DiceAnimations::DiceAnimationSettings;
  using Part = Tovarin::InGame::DiceAnimations::DiceAnim;

  bool DoTask(GameManager *manager, TaskDone done) override;
  void EndTaskNormally() override;
  void ForceEndTask() override;

  void StartDiceAnimation();
  // The dice animation's callback at the end of each part.
  void DiceAnimationFinished(const Settings &settings, Part part);
  void PlayDiceRollEndAnimation();
  platform::Routine AfterStartDiceAnimationEnded(Settings settings);
  platform::Routine AfterEndDiceAnimationEnded();
  // Step mode: performs the next step without its wait; nothing while step mode is off.
  void GoOnNextSubTask();

  float AdditionalTimeWinAnim = 2;
  float TimerDisableWinEffect = 0.5f;
  float TimerToWaitAfterEndAnimationsEnded = 1;
  float TimerDiceToTabAnim = 0.5f;
  float TimeForWaitForThePuck = 2;
  // Step mode: on at construction; the scene turns it off for rounds to run by themselves.
  bool Debugging = true;
  bool OnWinEffect = false;
  Settings SavedAnimSettings;
  RoundResultOn Debug_TaskOn = RoundResultOn::Ended;

  // The turbo waits.
  static constexpr double kTurboWinWait = 0.35;
  static constexpr double kTurboDisableWait = 0.1;
  static constexpr double kBookingWait = 0.1;
  static constexpr double kTurboAfterBookingWait = 0.1;
  static constexpr double kTurboPuckWait = 0.5;

private:
  // The settings of the roll's animation and call; also writes the player's net into the round's
  // history entry.
  Settings Get_DiceSettings();
  void PlayDicePart(Part part, bool resetPrev);
  // The steps, without their waits; each answers the wait that follows it.
  double CallStep(const Settings &settings);
  double WinEffectStep();
  double DisableWinEffectStep();
  double BookingStep();
  double AfterBookingStep();
  double PuckStep();

  int total_ = 0;
};
