/*
 * A click on a chip ends in a selection that the panel makes: Clicked hands the button over, and
 * the panel calls ActivateThis on the new chip and DisableThis on the old one. OnIt therefore
 * follows the panel's choice and is not set by the click itself.
 */
#include "bets/InGame_Footer_ChipsSelector.h"

#include "bets/InGame_Footer_ChipsPanel.h"
#include "platform/scene/GameObject.h"
#include "ui/SlideEffect.h"

void InGame_Footer_ChipsSelector::OnPointerClick(platform::ui::PointerEventData &data) {
  // The selected chip stays still under further clicks: no punch, no sound.
  if (OnIt)
    return;
  Shiny_Button::OnPointerClick(data);
}

void InGame_Footer_ChipsSelector::Clicked(bool /*isRightClick*/) {
  if (Manager != nullptr)
    Manager->SelectChips(this);
}

void InGame_Footer_ChipsSelector::SlideTo(platform::ui::Vector2 target) {
  if (ChipAnimation == nullptr)
    return;
  ChipAnimation->SetTarget(target);
  ChipAnimation->StartAnimation();
}

int InGame_Footer_ChipsSelector::ActivateThis() {
  SlideTo({0, 15});
  if (GlowingOutline != nullptr)
    GlowingOutline->SetActive(true);
  OnIt = true;
  return static_cast<int>(OwnChip);
}

void InGame_Footer_ChipsSelector::DisableThis() {
  if (GlowingOutline != nullptr)
    GlowingOutline->SetActive(false);
  SlideTo({0, 0});
  OnIt = false;
}

void InGame_Footer_ChipsSelector::SetChipSelectorBasedOnBankroll(float bankroll) {
  // A bankroll equal to the chip's value still covers it: for a chip worth 25, 25 keeps it shown
  // and 24.5 hides it.
  Activated = bankroll >= static_cast<float>(OwnChip);
  platform::GameObject *object = selfGO != nullptr ? selfGO : gameObject();
  object->SetActive(Activated);
}
