#pragma once
// The money format of the current table, as the header's net counter uses it: "N0" on tables that
// pay whole units, "N2" otherwise (and outside a table).

#include <string>

#include "table/UIManager.h"

inline std::string TableMoneyFormat() {
  const auto *hub = UIManager::ins;
  return hub && hub->CurrentTableDetail && hub->CurrentTableDetail->payout_whole ? "N0" : "N2";
}
