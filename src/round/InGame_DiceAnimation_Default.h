#pragma once
// The default roll: the dice fly from their resting place off the left edge onto the result strip,
// which then shows the player's net; at the end they rest again (after going home and shrinking when
// the side bar shows the Rolls tab).

#include "round/InGame_DiceAnimations_Template.h"

class InGame_DiceAnimation_Default : public InGame_DiceAnimations_Template {
public:
  InGame_DiceAnimation_Default() { AnimType = Tovarin::InGame::DiceAnimations::DiceAnimationType::Default; }

  void ResetDice() override;

  float DiceAfterFinishingRandmlyChangeTimer = 0.2f;
  float DiceMovementTimer = 0.5f;
  float DiceSpeedModifier = 0.25f;
  float DiceEndAnimationTimer = 0.5f;
  int DiceRolledNumber1 = 1;
  int DiceRolledNumber2 = 1;
  float WinLoss = 0;
  // The resting place, from the canvas's size in canvas units.
  int screenWidth = 0;
  int screenHeight = 0;
  float ratioWidth = 1;
  float ratioHeight = 1;
  float posX = 0;
  float posY = 0;

protected:
  void CopyRoll(const Tovarin::InGame::DiceAnimations::DiceAnimationSettings &settings) override;
  platform::Routine StartPart() override;
  platform::Routine EndPart() override;
};
