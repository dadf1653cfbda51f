#include "bets/BettingRules.h"

#include <cmath>

#include "platform/core/NumberFormat.h"
#include "table/SoundManager.h"

void BettingRules::SetRemoveBets(bool on) {
  RemoveBets.isOn = on;
  if (SoundManager::instance != nullptr) {
    auto *sounds = SoundManager::instance;
    sounds->playForOneShot(on ? sounds->SwitchOffClip : sounds->SwitchOnClip, sounds->gamesoundsVol);
  }
}

std::string BettingRules::NumberFormat(float amount) {
  if (!std::isfinite(amount))
    return "0";
  if (amount == std::floor(amount))
    return platform::FormatNumber(static_cast<double>(amount), "0");
  return platform::FormatNumber(static_cast<double>(amount), "0.00");
}
