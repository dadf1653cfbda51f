#pragma once
// The table's game settings. So far only the stick-call selector (Full 0, Short 1, Turbo 2) that the
// server link and the socket commands read and set; the table screen completes it.

#include "platform/scene/Component.h"

class InGame_GameSettings : public platform::Component {
public:
  bool GetFullCalls() const { return stickCalls_ == 0; }
  bool GetTurboMode() const { return stickCalls_ == 2; }
  // Each also stores the choice under the preference "StickCalls".
  void SetFullCalls() { SetStickCalls(0); }
  void SetShortCalls() { SetStickCalls(1); }
  void SetTurboCalls() { SetStickCalls(2); }
  // Dealer help is on (stored "DealerHelp" 1); the win panels ask it.
  bool GetMsgMode() const;
  void SetStickCallsInteractive(bool interactive) { stickCallsInteractive_ = interactive; }
  bool StickCallsInteractive() const { return stickCallsInteractive_; }
  // Loads the panel for the table the player sits at (the settings panel completes it).
  virtual void LoadData(bool /*guestMode*/, bool /*isAdmin*/, bool /*hideAll*/) {}

private:
  void SetStickCalls(int value);

  int stickCalls_ = 0;
  bool stickCallsInteractive_ = true;
};
