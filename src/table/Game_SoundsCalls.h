#pragma once
// The stickman's call chooser, held by the in-game manager as its CallManager. So far the dice-out
// call that round play waits for; the table sounds complete the calls of each roll.

#include "platform/scene/Component.h"

namespace Tovarin::GameManager::Sound {

class Game_SoundsCalls : public platform::Component {
public:
  // Shows the dice-out call in the dealer message panel, plays it at the dice-out volume and gives
  // its length in seconds (0 without a sound bank).
  virtual float PlayDiceAreOut(bool turboMode);
};

} // namespace Tovarin::GameManager::Sound
