/*
 * Fills the game's clips from a shared clip bank and plays them through two audio sources. Awake
 * has to run first, because the play methods return silently without their source. Call clips are
 * kept without samples, so each play method loads the samples before it plays.
 */
#include "table/SoundManager.h"

#include <algorithm>
#include <tuple>

#include "platform/audio/ClipBank.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instance.h"
#include "table/StickCallChooser.h"

namespace {

using Tovarin::GameManager::Sound::CallClipName;
using Tovarin::GameManager::Sound::CallList;
using Tovarin::GameManager::Sound::CallListLength;

// Built on first use and shared by every SoundManager, so it outlives any one of them.
platform::audio::ClipBank &Bank() {
  static platform::audio::ClipBank bank;
  return bank;
}

} // namespace

void SoundManager::Awake() {
  platform::ClaimInstance(instance, this, platform::InstancePolicy::FirstWins);
  platform::audio::ClipBank &bank = Bank();
  // Each pair holds the address of a member, so the loop fills the field itself.
  for (auto [clip, name] : {std::pair{&ButtonClickClip, "ButtonClick"},
                            {&ChipsSelectionClip, "ChipsSelection"},
                            {&AddChipsClip, "AddChips"},
                            {&RemoveChipsClip, "RemoveChips"},
                            {&DecreaseWithoutChipsClip, "DecreaseWithoutChips"},
                            {&UndoLastMoveClip, "UndoLastMove"},
                            {&SwitchOnClip, "SwitchOn"},
                            {&SwitchOffClip, "SwitchOff"},
                            {&DiceRollClip, "DiceRoll"},
                            {&ChipsWinClip, "ChipsWin"},
                            {&CountDownLongClip, "CountDownLong"},
                            {&CountDownShortClip, "CountDownShort"},
                            {&CountDownClip, "CountDown"},
                            {&AllPlayersIn, "AllPlayersIn"},
                            {&TipSound, "TipSound"}}) {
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
  for (auto [list, kind] : {std::pair{&Clips_FullCallsOn, CallList::FullOn},
                            {&Clips_FullCallsOff, CallList::FullOff},
                            {&Clips_ShortCallsOn, CallList::ShortOn},
                            {&Clips_ShortCallsOff, CallList::ShortOff},
                            {&Clips_TurboCalls, CallList::Turbo}}) {
    // A list that holds anything is left whole; gaps in it are not filled.
    if (!list->empty())
      continue;
    // Position i gets the clip named for index i, the same numbering as StickCall::index, so the
    // order must not change.
    for (int i = 0; i < CallListLength(kind); ++i) {
      // Only the length is kept: a hundred and more calls' samples would sit idle.
      Clip clip = bank.Get(CallClipName(kind, i), 1.5);
      clip->UnloadAudioData();
      list->push_back(std::move(clip));
    }
  }
  ChipsSource = gameObject()->GetComponent<platform::audio::AudioSource>();
  if (!ChipsSource)
    ChipsSource = gameObject()->AddComponent<platform::audio::AudioSource>();
  // A source of its own keeps the calls running when StopPlayingAnySound stops ChipsSource.
  MusicSource = gameObject()->AddComponent<platform::audio::AudioSource>();
}

// Goes over the lists again for clips set on the scene, which Awake skipped without unloading.
// Empty entries are passed over.
void SoundManager::Start() {
  for (const auto *list :
       {&Clips_ShortCallsOn, &Clips_ShortCallsOff, &Clips_FullCallsOn, &Clips_FullCallsOff, &Clips_TurboCalls})
    for (const Clip &clip : *list)
      if (clip)
        clip->UnloadAudioData();
}

void SoundManager::playForOneShot(const Clip &clip, float volume) {
  if (!isSoundEnabled || !ChipsSource || !clip)
    return;
  clip->LoadAudioData();
  ChipsSource->PlayOneShot(clip, volume);
  if (EnablePitch)
    ChipsSource->pitch = platform::Random::Range(0.95f, 1.05f);
}

void SoundManager::playForOneShotSpecial(const Clip &clip) {
  if (!isSoundEnabled || !ChipsSource || !clip)
    return;
  clip->LoadAudioData();
  // With gamesoundsVol at 0.2 the clip plays at 0.5; at 0.8 it plays at 0.8.
  ChipsSource->PlayOneShot(clip, std::max(gamesoundsVol, 0.5f));
}

void SoundManager::playForOneShotDiceOut(const Clip &clip, float volume) {
  if (!isSoundEnabled || !MusicSource || !clip)
    return;
  // Awake and Start dropped the call clips' samples, so the load has to come before PlayOneShot.
  clip->LoadAudioData();
  MusicSource->PlayOneShot(clip, volume);
}

void SoundManager::StopPlayingAnySound() {
  if (isSoundEnabled && ChipsSource)
    ChipsSource->Stop();
}

// The clip is taken by value so that the coroutine holds its own share of it across the frame
// wait, even if the caller lets go.
platform::Routine SoundManager::UnloadAudioDataLater(Clip clip) {
  co_await platform::NextFrame();
  if (clip)
    clip->UnloadAudioData();
}
