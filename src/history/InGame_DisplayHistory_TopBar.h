#pragma once
// The roll-detail history's top bar: the shown roll's shooter, roll number, dice and total in the
// colour of the roll's code, whether the puck was on, and the shown player's result of the roll with
// the two arrows that step to the newer and the older roll.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

class Btn_Simple_Button;

class InGame_DisplayHistory_TopBar : public platform::Component {
public:
  bool puckOn = false;
  platform::ui::Color netZeroColor{1, 1, 1, 1};
  platform::ui::Color netPositiveColor{0.18f, 0.75f, 0.3f, 1};
  platform::ui::Color netNegativeColor{0.898f, 0.157f, 0.157f, 1};
  platform::ui::Text *_shooter = nullptr;
  platform::ui::Text *_rolls = nullptr;
  platform::ui::Text *_dice = nullptr;
  platform::ui::Text *_roundChange = nullptr;
  platform::ui::Image *_puck = nullptr;
  platform::ui::Image *_dice1 = nullptr;
  platform::ui::Image *_dice2 = nullptr;
  platform::ui::Outline *backgroundOutline = nullptr;
  // The "no record" marker.
  platform::GameObject *_warning = nullptr;
  Btn_Simple_Button *_LeftBtn = nullptr;
  Btn_Simple_Button *_RightBtn = nullptr;

  void Start() override;

  // Warning has no effect here: SetWarningState sets the marker.
  void Set(int Shooter, int Rolls, int Dice, double RoundChange, int Dice1, int Dice2, bool Puck, bool Warning,
           const std::string &ColorNumber);
  void SetAmount(double RoundChange);
  void SetWinAmount(double RoundChange) { SetAmount(RoundChange); }
  // Writes the money text ("+" before a gain, "NIL" for nothing) and answers its colour.
  platform::ui::Color SetAmoutTxt(platform::ui::Text *txt, double RoundChange) const;
  void SetWarningState(bool Warning);
  bool GetPuck() const { return puckOn; }
  // Makes both arrows pressable again.
  void EnableArrows();
};
