#pragma once
// The chip rack. So far only what the server link calls; the chip rack completes it.

#include "platform/scene/Component.h"

class InGame_Footer_ChipsPanel : public platform::Component {
public:
  // Checks the rack's default chips against the bankroll.
  virtual void CheckDefaultChips() {}
};
