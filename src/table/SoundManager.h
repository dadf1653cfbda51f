#pragma once
// The table's sound bank. So far only the chip and switch clips the bet board plays, by name; the table
// screen completes it with its sources and clips.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class SoundManager : public platform::Component {
public:
  static inline SoundManager *instance = nullptr;

  void Awake() override { platform::ClaimInstance(instance, this, platform::InstancePolicy::FirstWins); }

  // Plays the clip once on the chips source; nothing while sound is off.
  virtual void playForOneShot(const std::string & /*clip*/, float /*volume*/) {}

  std::string ButtonClickClip = "ButtonClickClip";
  std::string AddChipsClip = "AddChipsClip";
  std::string RemoveChipsClip = "RemoveChipsClip";
  std::string DecreaseWithoutChipsClip = "DecreaseWithoutChipsClip";
  std::string UndoLastMoveClip = "UndoLastMoveClip";
  std::string SwitchOnClip = "SwitchOnClip";
  std::string SwitchOffClip = "SwitchOffClip";
  float gamesoundsVol = 1;
};
