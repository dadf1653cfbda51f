#pragma once
// The base of a bar of sub-tabs (the menu's videos tab, the table's side bar): its tab buttons in
// order, the one open (-1 and none until a tab is chosen) and the panel shown while none is.

#include <vector>

#include "lobby/GameMenu_SubHeader_Buttons.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class GameMenu_SubHeader : public platform::Component {
public:
  platform::GameObject *defaultPanel = nullptr;
  std::vector<GameMenu_SubHeader_Buttons> subButtons;
  int currentTabIndex = -1;
  GameMenu_SubHeader_Buttons *currentTab = nullptr;

  void Start() override { Started(); }

  virtual void Started() = 0;
  virtual void UpdateButtons() = 0;
  virtual void EnterThis() = 0;
  virtual void ChangeSubTab(int tabID, bool playSound) = 0;
};
