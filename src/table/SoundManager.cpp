#include "table/SoundManager.h"

#include "platform/audio/ClipBank.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instance.h"

void SoundManager::Awake() {
  platform::ClaimInstance(instance, this, platform::InstancePolicy::FirstWins);
  static platform::audio::ClipBank bank;
  for (auto [clip, name] : {std::pair{&ButtonClickClip, "ButtonClick"},
                            {&ChipsSelectionClip, "ChipsSelection"},
                            {&AddChipsClip, "AddChips"},
                            {&RemoveChipsClip, "RemoveChips"},
                            {&DecreaseWithoutChipsClip, "DecreaseWithoutChips"},
                            {&UndoLastMoveClip, "UndoLastMove"},
                            {&SwitchOnClip, "SwitchOn"},
                            {&SwitchOffClip, "SwitchOff"}}) {
    if (!*clip)
      *clip = bank.Get(name);
  }
  source_ = gameObject()->GetComponent<platform::audio::AudioSource>();
  if (!source_)
    source_ = gameObject()->AddComponent<platform::audio::AudioSource>();
}

void SoundManager::playForOneShot(const Clip &clip, float volume) {
  if (!isSoundEnabled || !source_ || !clip)
    return;
  clip->LoadAudioData();
  source_->PlayOneShot(clip, volume);
}
