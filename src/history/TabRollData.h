#pragma once
// Stand-in of the rolls tab's table statistics from the join, which the history subsystem completes.

#include <vector>

#include "history/RollStats.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class TabRollData : public platform::Component {
public:
  static inline TabRollData *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // The statistics of a table without roll history.
  virtual void SetNullStats() {}
  // The statistics from the join's roll distribution.
  virtual void CalculateStats(const std::vector<DiceRollStats> & /*cells*/, int /*puckNumber*/) {}
};
