#pragma once
// What a roll's animation and the stickman's call are given: the part of the roll, the mode of the
// dice view and the call set, and the roll itself with the player's net for it.

namespace Tovarin::InGame::DiceAnimations {

// A roll plays in two parts: the dice arrive and the strip shows the net; then they go away.
enum class DiceAnim { Start = 0, End = 1 };

// Default: the dice fly onto the result strip; Turbo: the strip shows the faces at once.
enum class DiceAnimationType { Default = 0, Turbo = 1 };

// The stickman's call set of a roll; the presentations choose it and the call player reads it.
enum class RollSound { Full = 0, Short = 1, Turbo = 2 };

struct DiceAnimationSettings {
  bool IsPuckOn = false; // the roll was thrown with the puck on
  int DiceNumber1 = 1;
  int DiceNumber2 = 1;
  ::Tovarin::InGame::DiceAnimations::RollSound RollSound =
      ::Tovarin::InGame::DiceAnimations::RollSound::Short;
  float WinLoss = 0; // the player's net for the roll
};

} // namespace Tovarin::InGame::DiceAnimations
