#pragma once
// The footer's across, inside and outside buttons, one set per layout: a left click puts the chosen
// chip on each of the combo's place bets, a right click takes it off again.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "ui/Shiny_Button.h"

enum class GameButtonCombos { Across = 0, Inside = 1, Outside = 2 };

class InGame_Footer_ComboBtn : public platform::Component {
public:
  platform::GameObject *traditional = nullptr;
  platform::GameObject *crapless = nullptr;

  // Shows the layout's set and hides the other.
  virtual void Activate(bool craplessTable);
  // Across, inside, or (for any other value) outside; increase false takes the bets down.
  virtual void btnClicked(GameButtonCombos combo, bool increase);
  virtual void BetAcrossBtnClick(bool increase);
  virtual void BetInsideBtnClick(bool increase);
  virtual void BetOutsideBtnClick(bool increase);
};

class InGame_Footer_ComboBtn_Btn : public Shiny_Button {
public:
  InGame_Footer_ComboBtn *BtnController = nullptr;
  GameButtonCombos ComboID = GameButtonCombos::Across;

  void Clicked(bool isRightClick) override {
    if (BtnController != nullptr)
      BtnController->btnClicked(ComboID, !isRightClick);
  }
};
