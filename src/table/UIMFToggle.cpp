#include "table/UIMFToggle.h"

#include "bets/BetSounds.h"
#include "bets/ObjectDetails.h"
#include "round/GameManager.h"
#include "table/InGame_Footer_Toggles.h"
#include "table/UIManager.h"

void UIMFToggle::OnhardwayToggleChanges() {
  const UIManager *hub = UIManager::ins;
  if (hub == nullptr)
    return;
  // Without a footer the hardways work, as they do before the player touches the switch.
  const bool working = hub->FooterToggles == nullptr || hub->FooterToggles->isHardwaysOn();
  for (ObjectDetails *spot : hub->TableHardWays2)
    if (spot != nullptr)
      spot->Status_Controller.Set_BetStatus(working ? Bet_Status::ON : Bet_Status::OFF);
  BetSounds::Play(working ? &SoundManager::SwitchOnClip : &SoundManager::SwitchOffClip);
  if (GameManager::ins != nullptr)
    GameManager::ins->UserInteracted(UserRequest::ClickedOnBets);
}
