/*
 * Turns the start of a throw or a finished roll into a sound from the sound bank and a caption in
 * the message panel. PlayCall reduces the settings to a CallRoll, lets the chosen set's call
 * function pick an index and a caption, and plays that index from the clip list of the same set.
 * The bank, the panel, the table and the rules are reached through static pointers that may be
 * null, and a null one costs only its own part of the result.
 */
#include "table/Game_SoundsCalls.h"

#include <string>

#include "bets/BettingRules.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "table/InGame_Message_Manager.h"
#include "table/UIManager.h"

namespace Tovarin::GameManager::Sound {

using Tovarin::InGame::DiceAnimations::RollSound;

namespace {

InGame_Message_Manager *Message() {
  // The leading :: is needed: inside this namespace a plain GameManager would name the namespace
  // Tovarin::GameManager, not the class.
  return ::GameManager::ins != nullptr ? ::GameManager::ins->Message : nullptr;
}

const std::vector<SoundManager::Clip> &NoClips() {
  // Static, so the reference handed out stays valid after the call.
  static const std::vector<SoundManager::Clip> none;
  return none;
}

// Plays the entry at the stickman-call volume and gives its length; a list too short or an empty
// entry plays nothing and gives 0.
float Play(const std::vector<SoundManager::Clip> &clips, int index) {
  SoundManager *sounds = SoundManager::instance;
  // The bounds tests come before clips[index] is read. With 3 clips, 0 to 2 pass, while 3 and -1
  // give 0.
  if (sounds == nullptr || index < 0 || index >= static_cast<int>(clips.size()) || !clips[index])
    return 0;
  sounds->playForOneShotDiceOut(clips[index], sounds->stickcallsVol);
  return clips[index]->length();
}

} // namespace

const std::vector<SoundManager::Clip> &Game_SoundsCalls::LongClips(bool puckOn) {
  SoundManager *s = SoundManager::instance;
  return s == nullptr ? NoClips() : puckOn ? s->Clips_FullCallsOn : s->Clips_FullCallsOff;
}

const std::vector<SoundManager::Clip> &Game_SoundsCalls::ShortClips(bool puckOn) {
  SoundManager *s = SoundManager::instance;
  return s == nullptr ? NoClips() : puckOn ? s->Clips_ShortCallsOn : s->Clips_ShortCallsOff;
}

const std::vector<SoundManager::Clip> &Game_SoundsCalls::TurboClips() {
  SoundManager *s = SoundManager::instance;
  return s == nullptr ? NoClips() : s->Clips_TurboCalls;
}

CallTableKind Game_SoundsCalls::CurrentTableKind() {
  CallTableKind kind;
  if (UIManager::ins == nullptr || !UIManager::ins->CurrentTableDetail)
    return kind;
  const Tables &table = *UIManager::ins->CurrentTableDetail;
  kind.crapless = table.crapless;
  kind.barTwelve = table.bar_twelve;
  // Only an amount of exactly 2 sets the flag; a field paying 3 leaves it false.
  kind.doubleTwo = table.field_amount_two == 2;
  kind.doubleTwelve = table.field_amount_twelve == 2;
  return kind;
}

CallRoll Game_SoundsCalls::RollOf(const Settings &settings) {
  CallRoll roll;
  roll.die1 = settings.DiceNumber1;
  roll.die2 = settings.DiceNumber2;
  roll.puckOn = settings.IsPuckOn;
  // On or off comes from the settings, but the number is the dice manager's at this moment, so a
  // caller must ask before that number moves on. With the puck off it is 0, whatever the manager
  // still holds.
  roll.puckNumber = settings.IsPuckOn && DiceManager::ins != nullptr ? DiceManager::ins->PuckNumber : 0;
  return roll;
}

platform::ui::Color Game_SoundsCalls::OutlineFor(float winLoss) {
  const DisplayHistoryData *palette = DisplayHistoryData::ins;
  if (winLoss > 0)
    return palette != nullptr ? palette->GreenColorWin : DisplayHistoryData::kGreenColorWin;
  if (winLoss < 0)
    return palette != nullptr ? palette->RedColorLose : DisplayHistoryData::kRedColorLose;
  return palette != nullptr ? palette->BotsColor : DisplayHistoryData::kBotsColor;
}

// Turbo is tested first and so hides the puck state. The caption is shown even when there is no
// clip to play.
float Game_SoundsCalls::PlayDiceAreOut(bool turboMode) {
  InGame_Message_Manager *message = Message();
  const bool puckOn = BettingRules::ins != nullptr && BettingRules::ins->puckToggle.isOn;
  SoundManager *sounds = SoundManager::instance;
  const SoundManager::Clip *clip = nullptr;
  std::string caption;
  if (turboMode) {
    caption = kDiceOutTurbo;
    clip = sounds ? &sounds->DiceOutTurboClip : nullptr;
  } else if (puckOn) {
    caption = kDiceOutOn;
    clip = sounds ? &sounds->DiceOutONClip : nullptr;
  } else {
    caption = kDiceOutOff;
    clip = sounds ? &sounds->DiceOutOFFClip : nullptr;
  }
  if (message != nullptr) {
    message->ShowPanel();
    message->ShowMessage(InGame_MessageType::RoundResult, false, caption);
  }
  // clip is set only when sounds is not null, so this test covers the use of sounds below as well.
  if (clip == nullptr || !*clip)
    return 0;
  sounds->playForOneShotDiceOut(*clip, sounds->diceoutVol);
  return (*clip)->length();
}

std::pair<float, std::string> Game_SoundsCalls::PlayCall(const Settings &settings, bool showCaption) {
  const CallRoll roll = RollOf(settings);
  StickCall call;
  const std::vector<SoundManager::Clip> *clips = nullptr;
  // Each case must pair the call with the list of its own set and puck state, because the index
  // means nothing in another list.
  switch (settings.RollSound) {
  case RollSound::Full:
    call = FullCall(roll, CurrentTableKind());
    clips = &LongClips(roll.puckOn);
    break;
  case RollSound::Short:
    call = ShortCall(roll, CurrentTableKind());
    clips = &ShortClips(roll.puckOn);
    break;
  case RollSound::Turbo:
    call = TurboCall(roll);
    clips = &TurboClips();
    break;
  default:
    // Another set plays nothing; its empty caption still replaces the last one.
    break;
  }
  // The sound does not depend on showCaption, and the caption is returned even when it is not
  // shown.
  const float length = clips != nullptr ? Play(*clips, call.index) : 0.0f;
  if (showCaption)
    if (InGame_Message_Manager *message = Message())
      message->ShowMessageWithOutline(InGame_MessageType::RoundResult, OutlineFor(settings.WinLoss), false,
                                      call.caption);
  return {length, call.caption};
}

} // namespace Tovarin::GameManager::Sound
