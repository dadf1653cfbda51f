#pragma once
// The footer's roll button. So far the least that round play calls (the mode shown and the group
// table's ready count); the table screen completes its buttons and countdown.

#include "platform/scene/Component.h"
#include "round/RoundTypes.h"

class InGame_Footer_RollBtn : public platform::Component {
public:
  // Shows that mode's button in place of the one shown.
  virtual void ShowRollBtn(RollBtnType type) {
    currentBtn = type;
    shown = true;
  }
  // The group table's ready count: `ready` of `players` (the admin counted among the ready).
  virtual void ChangeHowManyUsersAreReady(int players, int ready, bool playSound) {
    readyPlayers = ready;
    tablePlayers = players;
    readySound = playSound;
  }

  bool shown = false;
  RollBtnType currentBtn = RollBtnType::HaltBetting;
  int readyPlayers = 0;
  int tablePlayers = 0;
  bool readySound = false;
};
