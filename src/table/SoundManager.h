#pragma once
// The game's audio. So far only the clips the option widgets and the bet board play, each silent
// under its own name until the table sounds load the real ones; the table sounds complete it.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/scene/Object.h"

class SoundManager : public platform::Component {
public:
  using Clip = std::shared_ptr<platform::audio::AudioClip>;

  static inline SoundManager *instance = nullptr;

  void Awake() override { platform::ClaimInstance(instance, this, platform::InstancePolicy::FirstWins); }

  // Plays the clip once on the one-shot source at that volume, while sound is on.
  virtual void playForOneShot(const Clip &clip, float volume) {
    platform::audio::AudioSource *source = ChipsSource.get();
    if (!isSoundEnabled || !source || !clip)
      return;
    clip->LoadAudioData();
    source->PlayOneShot(clip, volume);
  }

  platform::Ref<platform::audio::AudioSource> ChipsSource;
  float gamesoundsVol = 1;
  bool isSoundEnabled = true;

  Clip ButtonClickClip = Silent("ButtonClickClip");
  Clip AddChipsClip = Silent("AddChipsClip");
  Clip RemoveChipsClip = Silent("RemoveChipsClip");
  Clip DecreaseWithoutChipsClip = Silent("DecreaseWithoutChipsClip");
  Clip UndoLastMoveClip = Silent("UndoLastMoveClip");
  Clip SwitchOnClip = Silent("SwitchOnClip");
  Clip SwitchOffClip = Silent("SwitchOffClip");

private:
  static Clip Silent(const char *name) { return platform::audio::AudioClip::Silent(name, 0.2); }
};
