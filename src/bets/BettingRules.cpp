#include "bets/BettingRules.h"

#include <cmath>

#include "bets/BetSounds.h"
#include "platform/core/NumberFormat.h"

void BettingRules::SetRemoveBets(bool on) {
  RemoveBets.isOn = on;
  BetSounds::Play(on ? &SoundManager::SwitchOffClip : &SoundManager::SwitchOnClip);
}

std::string BettingRules::NumberFormat(float amount) {
  if (!std::isfinite(amount))
    return "0";
  if (amount == std::floor(amount))
    return platform::FormatNumber(static_cast<double>(amount), "0");
  return platform::FormatNumber(static_cast<double>(amount), "0.00");
}

void BettingRules::SetPuckToggle(int /*rolledNumber*/, bool /*goFaster*/, bool /*justJoined*/) {}

void BettingRules::FixedUpdate() {}
