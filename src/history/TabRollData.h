#pragma once
// The table statistics the rolls tab takes from the join: the roll distribution turned into the
// table's roll count, its sevens and its puck-on rolls, or zeroes for a table without history.

#include <vector>

#include "history/RollStats.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class RollsTab_Core;

class TabRollData : public platform::Component {
public:
  static inline TabRollData *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // The rolls tab that round results feed; the hub's when unset.
  RollsTab_Core *mainScript = nullptr;

  // The statistics of a table without roll history, and of practice tables.
  virtual void SetNullStats();
  // The statistics from the join's roll distribution; the puck number is not used.
  virtual void CalculateStats(const std::vector<DiceRollStats> &dicerollstats, int PuckNumber);

private:
  RollsTab_Core *Rolls() const;
};
