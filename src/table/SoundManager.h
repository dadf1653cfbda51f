#pragma once
// The game's audio. So far only the clips and the one-shot path that the dialogs and buttons play
// through; the table sounds complete it.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

class SoundManager : public platform::Component {
public:
  static inline SoundManager *instance = nullptr;

  // Claims the slot and loads the clips by name (a missing clip plays silent).
  void Awake() override;

  std::shared_ptr<platform::audio::AudioClip> ButtonClickClip;
  std::shared_ptr<platform::audio::AudioClip> UndoLastMoveClip;
  float gamesoundsVol = 1;

  virtual void playForOneShot(const std::shared_ptr<platform::audio::AudioClip> &clip, float volume);

private:
  platform::audio::AudioSource *source_ = nullptr;
};
