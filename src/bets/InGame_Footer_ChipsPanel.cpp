#include "bets/InGame_Footer_ChipsPanel.h"

#include "bets/BetSounds.h"
#include "bets/BettingRules.h"
#include "bets/InGame_Footer_ChipsSelector.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"

void InGame_Footer_ChipsPanel::CheckDefaultChips() {
  UpdateChipsBasedOnBankroll();
  // The first chip is the default even when the bankroll cannot cover it: a tap must place something.
  if (lastChip == nullptr && !Chips.empty())
    Select(Chips.front(), false);
}

void InGame_Footer_ChipsPanel::UpdateChipsBasedOnBankroll() {
  if (UIManager::ins == nullptr || UIManager::ins->GameStatistic == nullptr)
    return;
  // The bankroll, not the rack: chips already on the table still count.
  const float bankroll = UIManager::ins->GameStatistic->bankroll;
  for (auto *chip : Chips)
    if (chip != nullptr)
      chip->SetChipSelectorBasedOnBankroll(bankroll);
  if (lastChip != nullptr && !lastChip->IsActivated()) {
    lastChip->DisableThis();
    lastChip = nullptr;
  }
}

void InGame_Footer_ChipsPanel::SelectChips(InGame_Footer_ChipsSelector *button) { Select(button, true); }

void InGame_Footer_ChipsPanel::Select(InGame_Footer_ChipsSelector *button, bool withSound) {
  if (button == nullptr || button == lastChip)
    return;
  if (lastChip != nullptr)
    lastChip->DisableThis();
  lastChip = button;
  SetUserChip(button->ActivateThis());
  if (withSound)
    BetSounds::Play(&SoundManager::ChipsSelectionClip);
}

void InGame_Footer_ChipsPanel::SetUserChip(int value) { BettingRules::ChipsValue = value; }
