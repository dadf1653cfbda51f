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

#include "round/GameManager_Task_UI_RoundResult_Steps.h"
#include "session/GenericMessage.h"

class GameManager_Task_UI_RoundResult : public GameManager_Task_UI_RoundResult_Steps {
public:
  bool DoTask(GameManager *manager, TaskDone done) override;
  void EndTaskNormally() override;
  void ForceEndTask() override;

  void StartDiceAnimation();
  platform::Routine AfterStartDiceAnimationEnded(Settings settings, bool extraFast);
  platform::Routine AfterEndDiceAnimationEnded();

  Velmora::Type::GenericMessageData RoundResultPayload;

  static constexpr double kExtraFastPause = 0.5;
  static constexpr double kTurboPuckWait = 0.1;

protected:
  // The dice state takes the roll.
  Settings Get_DiceSettings() override;
  platform::Routine AfterDiceStartPart(Settings settings) override {
    return AfterStartDiceAnimationEnded(settings, false);
  }
  platform::Routine AfterDiceEndPart() override { return AfterEndDiceAnimationEnded(); }
  double WinEffectStep() override;
  double DisableWinEffectStep() override;
  void TravelStepNow() override { DiceToTabStep(TurboMode(), !TurboMode()); }
  void PuckStepNow() override { PuckStep(TurboMode()); }

private:
  double DiceToTabStep(bool quick, bool banner);
  double PuckStep(bool quick);
  void AnnounceNextRound();

  int total_ = 0;
  // What of the board the presentation has still to do; all done when it has none under way.
  bool effectsToEnd_ = false;
  bool diceToTabToDo_ = false;
  bool puckToDo_ = false;
};
