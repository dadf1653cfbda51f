#pragma once
// The game's audio. So far only the button-click sound the option widgets play; the table sounds
// complete it.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/scene/Object.h"

class SoundManager : public platform::Component {
public:
  static inline SoundManager *instance = nullptr;

  void Awake() override { platform::ClaimInstance(instance, this, platform::InstancePolicy::FirstWins); }

  platform::Ref<platform::audio::AudioSource> ChipsSource;
  std::shared_ptr<platform::audio::AudioClip> ButtonClickClip;
  float gamesoundsVol = 1;
  bool isSoundEnabled = true;

  // Plays the clip once on the one-shot source at that volume, while sound is on.
  virtual void playForOneShot(const std::shared_ptr<platform::audio::AudioClip> &clip, float volume) {
    platform::audio::AudioSource *source = ChipsSource.get();
    if (!isSoundEnabled || !source || !clip)
      return;
    clip->LoadAudioData();
    source->PlayOneShot(clip, volume);
  }
};
