#pragma once
// What the server's and the practice table's round-result presentations share: their waits, the call
// set a roll is called with, the travel handler and the dice view's parts.

#include <functional>

#include "platform/core/Routine.h"
#include "round/DiceAnimationTypes.h"

class GameManager;
class InGame_BetsNew_Travelling;

namespace round_result {

using Settings = Tovarin::InGame::DiceAnimations::DiceAnimationSettings;
using Part = Tovarin::InGame::DiceAnimations::DiceAnim;

// A wait of nothing is no wait: a zero-second wait would still cost a frame.
platform::Routine Wait(double seconds);
// Full when the full-calls setting is on, else Turbo in turbo, else Short.
Tovarin::InGame::DiceAnimations::RollSound ChosenRollSound();
// The table's come and don't-come travel, or none.
InGame_BetsNew_Travelling *Travel();
// Plays one part of the dice animation (turbo form in turbo); without a dice view the part is over
// at once.
void PlayDicePart(GameManager *game, const Settings &settings, Part part, bool resetPrev,
                  const std::function<void(const Settings &, Part)> &finished);

} // namespace round_result
