#pragma once
// The game's audio. So far only the clips and the one-shot path that the dialogs, buttons, option
// widgets and the bet board play through; the table sounds complete it.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

class SoundManager : public platform::Component {
public:
  using Clip = std::shared_ptr<platform::audio::AudioClip>;

  static inline SoundManager *instance = nullptr;

  // Claims the slot and loads the clips not set yet by name (a missing clip plays silent).
  void Awake() override;

  // Plays the clip once at that volume, while sound is on.
  virtual void playForOneShot(const Clip &clip, float volume);

  float gamesoundsVol = 1;
  bool isSoundEnabled = true;

  Clip ButtonClickClip;
  Clip ChipsSelectionClip;
  Clip AddChipsClip;
  Clip RemoveChipsClip;
  Clip DecreaseWithoutChipsClip;
  Clip UndoLastMoveClip;
  Clip SwitchOnClip;
  Clip SwitchOffClip;

private:
  platform::audio::AudioSource *source_ = nullptr;
};
