/*
 * Switches the footer between its two sets of combo buttons and passes their presses on to the
 * static bet functions of BRStaticBetBNR.
 */
#include "table/InGame_Footer_ComboBtn.h"

#include "bets/BRStaticBetBNR.h"

void InGame_Footer_ComboBtn::Activate(bool craplessTable) {
  if (traditional != nullptr)
    traditional->SetActive(!craplessTable);
  if (crapless != nullptr)
    crapless->SetActive(craplessTable);
}

// Goes through the virtual handlers instead of calling BRStaticBetBNR directly, so an override of
// one handler also takes effect for presses that arrive here.
void InGame_Footer_ComboBtn::btnClicked(GameButtonCombos combo, bool increase) {
  switch (combo) {
  case GameButtonCombos::Across:
    BetAcrossBtnClick(increase);
    break;
  case GameButtonCombos::Inside:
    BetInsideBtnClick(increase);
    break;
  default:
    BetOutsideBtnClick(increase);
    break;
  }
}

void InGame_Footer_ComboBtn::BetAcrossBtnClick(bool increase) { BRStaticBetBNR::BetAcrossBtnClick(increase); }
void InGame_Footer_ComboBtn::BetInsideBtnClick(bool increase) { BRStaticBetBNR::BetInsideBtnClick(increase); }
void InGame_Footer_ComboBtn::BetOutsideBtnClick(bool increase) { BRStaticBetBNR::BetOutsideBtnClick(increase); }
