#pragma once
// The current table's starting bankroll, which a practice player's result is counted from (0 outside
// a table).

#include "table/UIManager.h"

namespace history {

inline float StartingBankroll() {
  const UIManager *hub = UIManager::ins;
  return hub != nullptr && hub->CurrentTableDetail ? hub->CurrentTableDetail->starting_bankroll : 0.0f;
}

} // namespace history
