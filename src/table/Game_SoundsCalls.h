#pragma once
// The stickman's call chooser, held by the in-game manager as its CallManager: after each roll it
// plays the call of the chosen set (Full, Short or Turbo) and shows its caption outlined by the
// player's result; before the dice fly it plays the dice-out call. It keeps no state.

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"
#include "round/DiceAnimationTypes.h"
#include "table/SoundManager.h"
#include "table/StickCallChooser.h"

namespace Tovarin::GameManager::Sound {

class Game_SoundsCalls : public platform::Component {
public:
  using Settings = Tovarin::InGame::DiceAnimations::DiceAnimationSettings;

  // Shows the dice-out call in the dealer message panel, plays it at the dice-out volume and gives
  // its length in seconds (0 without a sound bank).
  virtual float PlayDiceAreOut(bool turboMode);

  // Plays the call of one roll at the stickman-call volume and gives its clip's length with the
  // caption; when asked, the dealer panel shows the caption outlined green, red or neutral by the
  // player's net. A call set outside Full, Short and Turbo plays nothing: 0 and "".
  virtual std::pair<float, std::string> PlayCall(const Settings &settings, bool showCaption);

  // The call lists of the sound bank (empty without one).
  static const std::vector<SoundManager::Clip> &LongClips(bool puckOn);
  static const std::vector<SoundManager::Clip> &ShortClips(bool puckOn);
  static const std::vector<SoundManager::Clip> &TurboClips();

  // The table's kind as the calls read it from the current table (defaults without one).
  static CallTableKind CurrentTableKind();
  // The roll as the calls read it: the dice and the roll's own puck.
  static CallRoll RollOf(const Settings &settings);
  // The caption's outline for the player's net: win green, lose red, neutral at exactly 0.
  static platform::ui::Color OutlineFor(float winLoss);
};

} // namespace Tovarin::GameManager::Sound
