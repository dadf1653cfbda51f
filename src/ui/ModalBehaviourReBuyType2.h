#pragma once
// The re-buy eligibility notice: why a re-buy is or is not open to the player now, with the
// bankroll against the table's starting bankroll and the re-buys that remain.

#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "ui/ModalBehaviour.h"

class ModalBehaviourReBuyType2 : public ModalBehaviour {
public:
  platform::Ref<platform::ui::Text> ExplanationText;
  platform::Ref<platform::ui::Text> BankrollText;
  platform::Ref<platform::ui::Text> PercentageText;
  platform::Ref<platform::ui::Text> RemainingText;
  // When on, the confirm keeps the base handler.
  bool RebuyAccepted = false;

  void updateUIText() override;
  void StartStep() override;
};
