#pragma once
// One chip button of the rack: raised and outlined while it is the selected chip, hidden while the
// bankroll cannot cover its value.

#include "bets/ChipType.h"
#include "ui/Shiny_Button.h"

class InGame_Footer_ChipsPanel;
class SlideEffect;

namespace platform {
class GameObject;
}

class InGame_Footer_ChipsSelector : public Shiny_Button {
public:
  InGame_Footer_ChipsPanel *Manager = nullptr;
  ChipType OwnChip = ChipType::c1;
  bool Activated = true;
  bool OnIt = false;
  // The button's own object when left unset.
  platform::GameObject *selfGO = nullptr;
  SlideEffect *ChipAnimation = nullptr;
  platform::GameObject *GlowingOutline = nullptr;

  void Start() override { Shiny_Button::Start(); }
  void OnPointerClick(platform::ui::PointerEventData &data) override;
  void Clicked(bool isRightClick) override;

  // Raises and outlines the chip; answers its value.
  int ActivateThis();
  void DisableThis();
  void SetChipSelectorBasedOnBankroll(float bankroll);
  ChipType GetChipType() const { return OwnChip; }
  bool IsActivated() const { return Activated; }

private:
  void SlideTo(platform::ui::Vector2 target);
};
