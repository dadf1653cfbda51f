#pragma once
// The button-click sound at the game-sounds volume, as every option widget plays it.

#include "table/SoundManager.h"

inline void PlayOptionClickSound() {
  if (SoundManager *sounds = SoundManager::instance)
    sounds->playForOneShot(sounds->ButtonClickClip, sounds->gamesoundsVol);
}
