#include "table/Game_SoundsCalls.h"

#include <string>

#include "bets/BettingRules.h"
#include "round/GameManager.h"
#include "table/InGame_Message_Manager.h"
#include "table/SoundManager.h"

namespace Tovarin::GameManager::Sound {

float Game_SoundsCalls::PlayDiceAreOut(bool turboMode) {
  InGame_Message_Manager *message = ::GameManager::ins != nullptr ? ::GameManager::ins->Message : nullptr;
  const bool puckOn = BettingRules::ins != nullptr && BettingRules::ins->puckToggle.isOn;
  SoundManager *sounds = SoundManager::instance;
  const SoundManager::Clip *clip = nullptr;
  std::string caption;
  if (turboMode) {
    caption = "Dice out";
    clip = sounds ? &sounds->DiceOutTurboClip : nullptr;
  } else if (puckOn) {
    caption = "Dice are out, hands high";
    clip = sounds ? &sounds->DiceOutONClip : nullptr;
  } else {
    caption = "Dice are out, we're coming out";
    clip = sounds ? &sounds->DiceOutOFFClip : nullptr;
  }
  if (message != nullptr) {
    message->ShowPanel();
    message->ShowMessage(InGame_MessageType::RoundResult, false, caption);
  }
  if (clip == nullptr || !*clip)
    return 0;
  sounds->playForOneShotDiceOut(*clip, sounds->diceoutVol);
  return (*clip)->length();
}

std::pair<float, std::string>
Game_SoundsCalls::PlayCall(const Tovarin::InGame::DiceAnimations::DiceAnimationSettings &settings,
                           bool showCaption) {
  const std::string caption =
      std::to_string(static_cast<long long>(settings.DiceNumber1) + settings.DiceNumber2);
  InGame_Message_Manager *message = ::GameManager::ins != nullptr ? ::GameManager::ins->Message : nullptr;
  if (showCaption && message != nullptr)
    message->ShowMessage(InGame_MessageType::RoundResult, false, caption);
  return {kLeastCallLength, caption};
}

} // namespace Tovarin::GameManager::Sound
