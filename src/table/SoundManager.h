#pragma once
// The game's audio. So far only the clips and the two one-shot paths that the dialogs, buttons, option
// widgets, the bet board and round play play through; the table sounds complete it.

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

  // What round play plays (added with it): the calls go through their own source at their volumes.
  virtual void playForOneShotDiceOut(const Clip &clip, float volume);
  float stickcallsVol = 1;
  float diceoutVol = 1;
  Clip NoMoreBetsClip;
  Clip DiceOutONClip;
  Clip DiceOutOFFClip;
  Clip DiceOutTurboClip;
  // The dice view's roll and the chip effects' win (added with the round-result presentation).
  Clip DiceRollClip;
  Clip ChipsWinClip;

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
  platform::audio::AudioSource *music_ = nullptr;
};
