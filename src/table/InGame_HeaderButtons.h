#pragma once
// The table header's buttons. A stand-in with the least the table set-up relies on: the table's play
// type for the in-game manager and the house-edge panel's entry; the header completes it.

#include <string>

#include "platform/scene/Component.h"

class InGame_HeaderButtons : public platform::Component {
public:
  virtual void BeforeSet() {}
  // Crapless tables play Crapless, tables that do not pay whole units Bubble, others Traditional.
  virtual void Set(bool group, bool guest, const std::string &name, bool crapless, bool payoutWhole,
                   bool live, bool admin);
};
