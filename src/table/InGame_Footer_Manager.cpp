#include "table/InGame_Footer_Manager.h"

#include "bets/InGame_Footer_ChipsPanel.h"
#include "round/GameManager.h"
#include "table/InGame_Footer_RollBtn.h"

void InGame_Footer_Manager::ShowFooter() {
  Shown = true;
  if (_panel != nullptr)
    _panel->SetActive(true);
  if (ChipsPanel != nullptr)
    ChipsPanel->CheckDefaultChips();
}

void InGame_Footer_Manager::HideFooter() {
  Shown = false;
  if (_panel != nullptr)
    _panel->SetActive(false);
}

void InGame_Footer_Manager::ShowRollBtn(RollBtnType type) {
  if (RollBtn != nullptr)
    RollBtn->ShowRollBtn(type);
}

void InGame_Footer_Manager::ShowDefaultRollBtn() {
  if (GameManager::ins != nullptr)
    ShowRollBtn(GameManager::ins->CurrentRollType);
}
