#include "table/InGame_Footer_Toggles.h"

#include "bets/BettingRules.h"
#include "table/UIMFToggle.h"
#include "table/UIManager.h"

void InGame_Footer_Toggles::SetHardwaysToggleTo(bool state) {
  HardwaysOn = state;
  if (UIMFToggle::ins != nullptr)
    UIMFToggle::ins->OnhardwayToggleChanges();
}

void InGame_Footer_Toggles::SetPlaceBetsToggleTo(bool state) {
  BetsOn = state;
  if (UIManager::ins != nullptr)
    UIManager::ins->SetPointsOddOn();
}

void InGame_Footer_Toggles::Set_UI() {
  if (BettingRules::ins != nullptr)
    BettingRules::ins->RemoveBets.isOn = betIncrease;
}
