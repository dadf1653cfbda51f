#pragma once
// One bet spot of the board. So far only what the "my-bets" sender calls; the bet board completes it.

#include "platform/scene/Component.h"

class ObjectDetails : public platform::Component {
public:
  // The stake plus the commission, cut to a whole number.
  virtual int GetTotalChipValue() const { return 0; }
  // Adds the spot's wire bet to the round's "my-bets" request.
  virtual void SaveBet() {}
};
