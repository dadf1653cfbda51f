/*
 * Shows and hides the footer, picks the chip rack in use and links the table's roll option to the
 * roll button. SetRollButton only stores the mode in the GameManager; the button on screen changes
 * when ShowDefaultRollBtn reads that mode back and passes it to RollBtn.
 */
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
  // Recorded even when there is no panel to hide, so Shown tells what was last asked for.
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

void InGame_Footer_Manager::SetRollButton(int rollOption) {
  if (GameManager::ins == nullptr)
    return;
  switch (rollOption) {
  case 1:
  case 4:
    GameManager::ins->CurrentRollType = RollBtnType::ManualRoll;
    break;
  case 2:
  case 5:
    GameManager::ins->CurrentRollType = RollBtnType::RngRoll;
    break;
  case 3:
  case 6:
    GameManager::ins->CurrentRollType = RollBtnType::TimerRoll;
    break;
  case 7:
    GameManager::ins->CurrentRollType = RollBtnType::GroupBtn;
    break;
  default:
    break;
  }
}

void InGame_Footer_Manager::ChangeChipPanel() {
  // When both fields hold the same rack, it is not switched off just to be switched on again
  // below.
  if (ChipsPanel_Guest != nullptr && ChipsPanel_Guest != ChipsPanel_Normal)
    ChipsPanel_Guest->gameObject()->SetActive(false);
  if (ChipsPanel_Normal == nullptr)
    return;
  // From here on ShowFooter re-checks this rack.
  ChipsPanel = ChipsPanel_Normal;
  ChipsPanel->gameObject()->SetActive(true);
  // In use: the chips the bankroll covers, and a chip chosen.
  ChipsPanel->CheckDefaultChips();
}
