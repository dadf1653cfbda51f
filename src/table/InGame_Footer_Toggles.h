#pragma once
// The footer's working switches for the place bets and the hardways, each with a lock against the
// puck. A stand-in with the least the betting rules use: the footer completes it.

#include "platform/scene/Component.h"

class InGame_Footer_Toggles : public platform::Component {
public:
  bool isBetsOn() const { return BetsOn; }
  bool IsLocked() const { return BetsLocked; }
  bool isHardwaysOn() const { return HardwaysOn; }
  bool isHardwayLockedOn() const { return HardwaysLocked; }

  // Set a working switch from code and re-apply its rule to the board.
  virtual void SetHardwaysToggleTo(bool state);
  virtual void SetPlaceBetsToggleTo(bool state);
  // Set a lock from code.
  virtual void SetLockedPlaceBets(bool state) { BetsLocked = state; }
  virtual void SetLockedHardWaysTo(bool state) { HardwaysLocked = state; }
  // Hands the increase switch to the betting rules as their remove-bets switch.
  virtual void Set_UI();
  // Binds the switches' handlers (the footer completes the switches).
  virtual void SetEvents() {}

  // While on, chip taps on the board take chips off.
  bool betIncrease = false;

  bool BetsOn = true;
  bool BetsLocked = false;
  bool HardwaysOn = true;
  bool HardwaysLocked = false;
};
