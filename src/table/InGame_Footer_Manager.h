#pragma once
// The table's footer: the chip rack and the roll button. So far the least that the server link and
// round play reach; the table screen completes it.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "round/RoundTypes.h"

class InGame_Footer_ChipsPanel;
class InGame_Footer_RollBtn;

class InGame_Footer_Manager : public platform::Component {
public:
  // Shows the footer and lets the shown rack re-check its chips.
  virtual void ShowFooter();
  virtual void HideFooter();
  // Shows that roll-button mode.
  virtual void ShowRollBtn(RollBtnType type);
  // Shows the mode of the table's roll type (the in-game manager's CurrentRollType).
  virtual void ShowDefaultRollBtn();

  // The table's roll-button mode from the set-up's roll option: 1 and 4 manual, 2 and 5 the random
  // roll, 3 and 6 the timer, 7 the group button; any other option keeps the mode.
  virtual void SetRollButton(int rollOption);
  // Puts the normal rack in use and shows it: it offers the chips the bankroll covers, one chosen.
  virtual void ChangeChipPanel();

  // The rack shown now (the guest or the normal one).
  InGame_Footer_ChipsPanel *ChipsPanel = nullptr;
  InGame_Footer_ChipsPanel *ChipsPanel_Guest = nullptr;
  InGame_Footer_ChipsPanel *ChipsPanel_Normal = nullptr;
  InGame_Footer_RollBtn *RollBtn = nullptr;
  // The footer's object, shown while the footer is.
  platform::GameObject *_panel = nullptr;
  bool Shown = false;
};
