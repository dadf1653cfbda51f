#pragma once
// The game's audio, reached as SoundManager::instance: the clip bank's clips, one source for every
// one-shot sound and one for the stickman's and dice-out calls, and the three volumes the settings
// panel writes. Clips not set on the scene are read from the clip bank by name at wake-up.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

class SoundManager : public platform::Component {
public:
  using Clip = std::shared_ptr<platform::audio::AudioClip>;

  static inline SoundManager *instance = nullptr;

  // Claims the slot and fills the clips and call lists not set yet from the clip bank.
  void Awake() override;
  // The call lists' samples are read again when a call plays.
  void Start() override;

  // Plays the clip once on the chips source at that volume, while sound is on; with pitch variation
  // the source then takes a new pitch between 0.95 and 1.05 for the sounds that follow.
  virtual void playForOneShot(const Clip &clip, float volume);
  // The tip toast's sound, at least half loud; still silent while sound is off.
  virtual void playForOneShotSpecial(const Clip &clip);
  // Every stickman and dice-out call, on the music source.
  virtual void playForOneShotDiceOut(const Clip &clip, float volume);
  // Ends what the chips source plays (the roll button's countdown).
  virtual void StopPlayingAnySound();
  // Drops a clip's samples a frame later (nothing starts it).
  platform::Routine UnloadAudioDataLater(Clip clip);

  platform::audio::AudioSource *ChipsSource = nullptr;
  platform::audio::AudioSource *MusicSource = nullptr;
  Clip CountDownLongClip;
  Clip CountDownShortClip;
  Clip CountDownClip;
  Clip AddChipsClip;
  Clip RemoveChipsClip;
  Clip DecreaseWithoutChipsClip;
  Clip ChipsWinClip;
  Clip UndoLastMoveClip;
  Clip SwitchOnClip;
  Clip SwitchOffClip;
  Clip DiceRollClip;
  Clip DiceOutONClip;
  Clip DiceOutOFFClip;
  Clip DiceOutTurboClip;
  Clip NoMoreBetsClip;
  Clip ButtonClickClip;
  Clip ChipsSelectionClip;
  Clip AllPlayersIn;
  Clip TipSound;
  std::vector<Clip> Clips_ShortCallsOn;
  std::vector<Clip> Clips_ShortCallsOff;
  std::vector<Clip> Clips_FullCallsOn;
  std::vector<Clip> Clips_FullCallsOff;
  std::vector<Clip> Clips_TurboCalls;
  std::string AddChipsInSTR = "Assets/Resources/Audio/GameCrips/addChips";
  float diceoutVol = 1;
  float stickcallsVol = 1;
  float gamesoundsVol = 1;
  std::string DiceOutVol = "DiceOutVol";
  std::string StickCallsVol = "StickCallsVol";
  std::string GameSoundsVol = "GameSoundsVol";
  std::vector<std::string> VolumeImg;
  bool isSoundEnabled = true;
  bool EnablePitch = false; // the scene turns it on
};
