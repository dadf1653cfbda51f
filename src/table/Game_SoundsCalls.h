#pragma once
// The stickman's call chooser, held by the in-game manager as its CallManager. So far the dice-out
// call that round play waits for; the table sounds complete the calls of each roll.

#include <string>
#include <utility>

#include "platform/scene/Component.h"
#include "round/DiceAnimationTypes.h"

namespace Tovarin::GameManager::Sound {

class Game_SoundsCalls : public platform::Component {
public:
  // Shows the dice-out call in the dealer message panel, plays it at the dice-out volume and gives
  // its length in seconds (0 without a sound bank).
  virtual float PlayDiceAreOut(bool turboMode);

  // What the round-result presentation waits for (added with it). A least form until the table sounds
  // call each roll: it shows the roll's total as the caption, when asked, and gives a call's length
  // with the caption.
  static constexpr float kLeastCallLength = 1.5f;
  virtual std::pair<float, std::string>
  PlayCall(const Tovarin::InGame::DiceAnimations::DiceAnimationSettings &settings, bool showCaption);
};

} // namespace Tovarin::GameManager::Sound
