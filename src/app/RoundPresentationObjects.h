#pragma once
// The scene objects of the round-result presentation, for the table screen to place: the dice view
// (the result strip in the middle of the dice area, two red dice resting off the left edge of the
// screen) and the chip effects' layer (where lost chips go, the template of an effect chip), with the
// components that apply a result to the board and time the effects.
//
//   auto presentation = BuildRoundPresentation(diceArea, effectLayer, game);
//
// The dice's home markers (`dice1clone`, `dice2clone`), where the dice go back to at the end of a roll
// while the side bar shows the Rolls tab, stand at the resting place until the table screen moves them.

#include "platform/scene/GameObject.h"

class AnimationTimings;
class GameEvents;
class GameManager;
class InGame_DiceRolling_AnimationController;
class ResultEffect;

namespace velmora::app {

struct RoundPresentation {
  InGame_DiceRolling_AnimationController *dice = nullptr;
  ResultEffect *effect = nullptr;
  AnimationTimings *timings = nullptr;
  GameEvents *events = nullptr;
};

// Builds under the two parents (UI objects of one canvas; the effect layer drawn above the board) and
// hands the dice view to the in-game manager (the scene's "GameManager" when none is given).
RoundPresentation BuildRoundPresentation(platform::GameObject *diceArea, platform::GameObject *effectLayer,
                                         GameManager *game = nullptr);

// One effect chip, as the chip effects' template makes it: the chip picture and above it its value.
platform::GameObject *MakeEffectChip(platform::GameObject *parent);

} // namespace velmora::app
