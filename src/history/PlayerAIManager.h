#pragma once
// The user's scorer at a practice table: enters him into the rank tab when the table has loaded and,
// after every roll, scores him with his bankroll less the table's starting bankroll.

#include "history/AIManager.h"

class PlayerAIManager : public AIManager {
public:
  using AIManager::SetIt;
  void SetIt() override;
  void AfterRolledNumber(int Number) override;
  void OnDestroy() override;
};
