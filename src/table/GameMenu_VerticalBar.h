#pragma once
// The table's side bar with its tabs. So far the least that the dice view asks (whether the Rolls tab
// shows); the table screen completes it.

#include "platform/scene/Component.h"

class GameMenu_VerticalBar : public platform::Component {
public:
  static constexpr int kRollsTab = 2;
  // The tab shown now.
  int CurrentTab = 0;
  virtual bool IsOnRoll() const { return CurrentTab == kRollsTab; }
};
