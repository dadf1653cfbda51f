#include "table/UIMFOthers.h"

#include "bets/BetSounds.h"
#include "bets/BoardData.h"
#include "bets/ObjectDetails.h"
#include "round/GameManager.h"
#include "table/InGame_Footer_Toggles.h"
#include "table/UIManager.h"

void UIMFOthers::SetPointsOddOn() {
  const UIManager *hub = UIManager::ins;
  if (hub == nullptr)
    return;
  // Without a footer the bets work, as they do before the player touches the switch.
  const bool on = hub->FooterToggles == nullptr || hub->FooterToggles->isBetsOn();
  const Bet_Status working = on ? Bet_Status::ON : Bet_Status::OFF;
  const auto set = [](ObjectDetails *spot, Bet_Status status) {
    if (spot != nullptr)
      spot->Status_Controller.Set_BetStatus(status);
  };
  for (BoardData *box : hub->TradPointObjs) {
    if (box == nullptr)
      continue;
    const auto &spots = box->mineAllObj_Scripts;
    const ObjectDetails *come = spots[BoardData::Come];
    // Odds without their come bet have nothing to work on.
    set(spots[BoardData::ComeOdds],
        come != nullptr && come->myChipValueWithoutVig > 0 ? working : Bet_Status::LOCKED);
    set(spots[BoardData::Place], working);
    set(spots[BoardData::Buy], working);
    set(spots[BoardData::Lay], Bet_Status::ON);
  }
  BetSounds::Play(on ? &SoundManager::SwitchOnClip : &SoundManager::SwitchOffClip);
  if (GameManager::ins != nullptr)
    GameManager::ins->UserInteracted(UserRequest::ClickedOnBets);
}
