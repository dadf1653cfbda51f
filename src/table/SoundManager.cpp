#include "table/SoundManager.h"

#include <tuple>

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
                            {&SwitchOffClip, "SwitchOff"},
                            {&DiceRollClip, "DiceRoll"},
                            {&ChipsWinClip, "ChipsWin"}}) {
    if (!*clip)
      *clip = bank.Get(name);
  }
  // The calls wait for their spoken length: a missing file stands in with about that much silence.
  for (auto [clip, name, length] : {std::tuple{&NoMoreBetsClip, "NoMoreBets", 1.5},
                                    {&DiceOutONClip, "DiceOutON", 2.0},
                                    {&DiceOutOFFClip, "DiceOutOFF", 2.0},
                                    {&DiceOutTurboClip, "DiceOutTurbo", 1.0}}) {
    if (!*clip)
      *clip = bank.Get(name, length);
  }
  source_ = gameObject()->GetComponent<platform::audio::AudioSource>();
  if (!source_)
    source_ = gameObject()->AddComponent<platform::audio::AudioSource>();
  music_ = gameObject()->AddComponent<platform::audio::AudioSource>();
}

void SoundManager::playForOneShot(const Clip &clip, float volume) {
  if (!isSoundEnabled || !source_ || !clip)
    return;
  clip->LoadAudioData();
  source_->PlayOneShot(clip, volume);
}

void SoundManager::playForOneShotDiceOut(const Clip &clip, float volume) {
  if (!isSoundEnabled || !music_ || !clip)
    return;
  clip->LoadAudioData();
  music_->PlayOneShot(clip, volume);
}
