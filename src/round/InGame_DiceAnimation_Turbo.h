#pragma once
// The turbo roll: the result strip shows the two faces and the net at once; the dice do not move and
// no dice sound plays. Its end part hides the strip and leaves the mode marked playing, so the next
// roll's forced stop finds it (which only hides the strip again).

#include "round/InGame_DiceAnimations_Template.h"

class InGame_DiceAnimation_Turbo : public InGame_DiceAnimations_Template {
public:
  InGame_DiceAnimation_Turbo() { AnimType = Tovarin::InGame::DiceAnimations::DiceAnimationType::Turbo; }

  void ResetDice() override;

  float TurboStartPanelDuration = 0.5f;
  float TurboEndPanelDuration = 0.5f;
  int DiceRolledNumber1 = 1;
  int DiceRolledNumber2 = 1;
  float winLoss = 0;

protected:
  void CopyRoll(const Tovarin::InGame::DiceAnimations::DiceAnimationSettings &settings) override;
  platform::Routine StartPart() override;
  platform::Routine EndPart() override;
};
