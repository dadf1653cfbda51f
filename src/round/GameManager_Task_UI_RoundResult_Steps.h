#pragma once
// What the server's and the practice table's round-result presentations share: the dice animation's
// two parts with the stickman's call between them, and step mode, which performs one step at a time
// without its wait. Each presentation supplies its own steps; the order of the steps is kept here.

#include "round/DiceAnimationTypes.h"
#include "round/GameManager_Task_UI_Template.h"
#include "round/RoundTypes.h"

class GameManager_Task_UI_RoundResult_Steps : public GameManager_Task_UI_Template {
public:
  using Settings = Tovarin::InGame::DiceAnimations::DiceAnimationSettings;
  using Part = Tovarin::InGame::DiceAnimations::DiceAnim;

  // The dice animation's callback at the end of each part.
  void DiceAnimationFinished(const Settings &settings, Part part);
  void PlayDiceRollEndAnimation();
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

protected:
  // The settings of the roll's animation and call.
  virtual Settings Get_DiceSettings() = 0;
  // What follows each part of the dice animation, with the waits.
  virtual platform::Routine AfterDiceStartPart(Settings settings) = 0;
  virtual platform::Routine AfterDiceEndPart() = 0;
  // The steps, without their waits; each answers the wait that follows it.
  double CallStep(const Settings &settings);
  virtual double WinEffectStep() = 0;
  virtual double DisableWinEffectStep() = 0;
  // Step mode's forms of the steps after the dice animation's end: the board's travel (with whatever
  // goes with it), then the puck.
  virtual void TravelStepNow() = 0;
  virtual void PuckStepNow() = 0;

  void PlayDicePart(Part part, bool resetPrev);
  // The last step: the outcome Done.
  void EndPresentation();
};
