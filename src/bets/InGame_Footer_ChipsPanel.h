#pragma once
// The chip rack: which chip a tap on a bet spot places, with the chips the bankroll cannot cover
// hidden. The chosen value lives in BettingRules::ChipsValue.

#include <vector>

#include "platform/scene/Component.h"

class InGame_Footer_ChipsSelector;

class InGame_Footer_ChipsPanel : public platform::Component {
public:
  // In rack order; the first is the default chip.
  std::vector<InGame_Footer_ChipsSelector *> Chips;
  InGame_Footer_ChipsSelector *lastChip = nullptr;

  // Refreshes the rack and, when no chip is selected, silently selects the first one.
  virtual void CheckDefaultChips();
  void UpdateChipsBasedOnBankroll();
  void SelectChips(InGame_Footer_ChipsSelector *button);
  void SetUserChip(int value);

private:
  void Select(InGame_Footer_ChipsSelector *button, bool withSound);
};
