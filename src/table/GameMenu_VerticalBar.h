#pragma once
// The side panel's tab bar: Rank 0, Shooters 1, Rolls 2, Chat 3. A stand-in with the least the table
// set-up and round play rely on: which tab is open and which buttons show; the side bar completes it.

#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class GameMenu_VerticalBar : public platform::Component {
public:
  static constexpr int RANKINDEX = 0, SHOOTERINDEX = 1, ROLLINDEX = 2, CHATINDEX = 3;

  // The tab buttons by index; any may be missing.
  std::array<platform::GameObject *, 4> tabButtons{};
  int currentTabIndex = -1;

  virtual void ChangeSubTab(int tabID, bool /*playSound*/) { currentTabIndex = tabID; }
  virtual bool IsOnRoll() const { return currentTabIndex == ROLLINDEX; }
  bool IsOnChat() const { return currentTabIndex == CHATINDEX; }
  virtual void DisableChat() { ShowButton(CHATINDEX, false); }
  virtual void EnableChat() { ShowButton(CHATINDEX, true); }
  virtual void DisableRank() { ShowButton(RANKINDEX, false); }
  virtual void ActivateRank() { ShowButton(RANKINDEX, true); }

private:
  void ShowButton(int index, bool shown) {
    if (tabButtons[static_cast<std::size_t>(index)] != nullptr)
      tabButtons[static_cast<std::size_t>(index)]->SetActive(shown);
  }
};
