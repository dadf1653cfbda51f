#include "table/SoundManager.h"

#include "platform/audio/ClipBank.h"
#include "platform/scene/Instance.h"

void SoundManager::Awake() {
  platform::ClaimInstance(instance, this, platform::InstancePolicy::FirstWins);
  static platform::audio::ClipBank bank;
  if (!ButtonClickClip)
    ButtonClickClip = bank.Get("ButtonClick");
  if (!UndoLastMoveClip)
    UndoLastMoveClip = bank.Get("UndoLastMove");
  source_ = gameObject()->GetComponent<platform::audio::AudioSource>();
  if (!source_)
    source_ = gameObject()->AddComponent<platform::audio::AudioSource>();
}

void SoundManager::playForOneShot(const std::shared_ptr<platform::audio::AudioClip> &clip, float volume) {
  if (source_ && clip)
    source_->PlayOneShot(clip, volume);
}
