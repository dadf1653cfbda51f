#pragma once
// The dealer-tip dialog. A stand-in with the least the table set-up relies on; the wallet completes it.

#include "platform/scene/Component.h"

class Tip_Dealer_Modal : public platform::Component {
public:
  // Tipping is offered only at a live table the player does not run.
  virtual void Instantiate_Tipping(bool BroadcastTable) { tipping = BroadcastTable; }
  bool tipping = false;
};

// The coin receipts. A stand-in the table hub holds; the wallet completes it.
class Tip_CCReceip : public platform::Component {};
