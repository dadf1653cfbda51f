#pragma once
// The side panel's tab bar: Rank 0, Shooters 1, Rolls 2, Chat 3. It opens a tab, marks the open tab's
// button, refreshes the rank list or brings up the chat as their tab opens, keeps the chat's unread
// marks on the bar, and its refresh button reloads the open tab's list from the top.

#include "lobby/GameMenu_SubHeader.h"
#include "platform/core/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Geometry.h"

class Shiny_ButtonWithEvent;

class GameMenu_VerticalBar : public GameMenu_SubHeader {
public:
  static constexpr int RANKINDEX = 0, SHOOTERINDEX = 1, ROLLINDEX = 2, CHATINDEX = 3;

  Shiny_ButtonWithEvent *RefBtn = nullptr;
  platform::GameObject *ChatInput = nullptr;
  // The open tab's image colour.
  platform::ui::Color colorOn{0.85f, 0.68f, 0.3f, 1};

  // Binds the tab buttons and the refresh button.
  void Started() override;
  // Every tab button opens its tab with a click sound and starts off.
  void UpdateButtons() override;
  void EnterThis() override {}
  // A click sound when asked; choosing the open tab changes nothing else, an index outside the bar
  // nothing at all.
  void ChangeSubTab(int tabID, bool playSound) override;

  void ShowRoll() { ChangeSubTab(ROLLINDEX, false); }
  virtual bool IsOnRoll() const { return currentTabIndex == ROLLINDEX; }
  bool IsOnChat() const { return currentTabIndex == CHATINDEX; }
  virtual void DisableChat() { ShowButton(CHATINDEX, false); }
  virtual void EnableChat() { ShowButton(CHATINDEX, true); }
  virtual void DisableRank() { ShowButton(RANKINDEX, false); }
  virtual void ActivateRank() { ShowButton(RANKINDEX, true); }
  // Reloads the open tab's list from the top; nothing on the Chat tab or with no tab open.
  virtual void RefreshBtnClick();

private:
  void ShowButton(int index, bool shown);
  void SetOff(GameMenu_SubHeader_Buttons &button);
  void MarkChat();

  platform::RoutineHandle chatLater_{};
};
