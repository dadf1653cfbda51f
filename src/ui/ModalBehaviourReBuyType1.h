#pragma once
// The re-buy offer: the bankroll now and after the re-buy, the re-buy amount and how many re-buys
// remain; the confirm hands over the cash-out amount and the player's screen name.

#include <string>

#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "ui/ModalBehaviour.h"

class ModalBehaviourReBuyType1 : public ModalBehaviour {
public:
  platform::Ref<platform::ui::Text> CurrentBankrollText;
  platform::Ref<platform::ui::Text> AfterRebuyText;
  platform::Ref<platform::ui::Text> RebuyAmountText;
  platform::Ref<platform::ui::Text> RemainingText;
  double UserBankroll = 0;

  void updateUIText() override;
  void StartStep() override;
  void InstantiateModalMessage(ModalMessage *request) override;

  // The remaining line for `remaining` re-buys before this one.
  static std::string RemainingLine(int remaining);
};
