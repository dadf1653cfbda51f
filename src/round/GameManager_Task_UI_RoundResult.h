#pragma once
// The round-result presentation of a result from the server, in fixed steps: the result is applied to
// the board beside the start of the dice animation, then the stickman's call, the chip effects of won
// and lost bets, their end and the board tidied, the end of the dice animation, the come and
// don't-come travel with "Place Your Bets", and the puck. Turbo shortens every wait and leaves out the
// chip effects; the owner of a private table in turbo skips the dice animation as well.
//
// A presentation cut short by a state change completes what it began: chip effects begun are ended
// and the board steps not yet done (the travel and the puck) happen at once, since the board already
// holds the result.

#include "round/DiceAnimationTypes.h"
#include "round/GameManager_Task_UI_Template.h"
#include "session/GenericMessage.h"

class GameManager_Task_UI_RoundResult : public GameManager_Task_UI_Template {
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
  platform::Routine AfterStartDiceAnimationEnded(Settings settings, bool extraFast);
  platform::Routine AfterEndDiceAnimationEnded();
  // Step mode: performs the next step without its wait; nothing while step mode is off.
  void GoOnNextSubTask();

  Velmora::Type::GenericMessageData RoundResultPayload;
  float AdditionalTimeWinAnim = 2;
  float TimerDisableWinEffect = 0.5f;
  bool OnWinEffect = false;
  float TimerToWaitAfterEndAnimationsEnded = 1;
  float TimerDiceToTabAnim = 0.5f;
  float TimeForWaitForThePuck = 2;
  // Step mode: on at construction; the scene turns it off for rounds to run by themselves.
  bool Debugging = true;
  Settings SavedAnimSettings;
  RoundResultOn Debug_TaskOn = RoundResultOn::Ended;

  static constexpr double kExtraFastPause = 0.5;
  static constexpr double kTurboPuckWait = 0.1;

private:
  // The dice state takes the roll; the settings of its animation and call.
  Settings Get_DiceSettings();
  void PlayDicePart(Part part, bool resetPrev);
  // The steps, without their waits; each answers the wait that follows it.
  double CallStep(const Settings &settings);
  double WinEffectStep();
  double DisableWinEffectStep();
  double DiceToTabStep(bool quick, bool banner);
  double PuckStep(bool quick);
  void AnnounceNextRound();

  int total_ = 0;
  // What of the board the presentation has still to do; all done when it has none under way.
  bool effectsToEnd_ = false;
  bool diceToTabToDo_ = false;
  bool puckToDo_ = false;
};
