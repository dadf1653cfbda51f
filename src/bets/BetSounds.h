#pragma once
// The chip sounds of the board, played on the table's sound bank when there is one.

#include <string>

#include "table/SoundManager.h"

namespace BetSounds {

inline void Play(SoundManager::Clip SoundManager::*clip) {
  if (SoundManager::instance != nullptr)
    SoundManager::instance->playForOneShot(SoundManager::instance->*clip,
                                           SoundManager::instance->gamesoundsVol);
}

} // namespace BetSounds
