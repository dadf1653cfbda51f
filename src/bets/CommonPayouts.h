#pragma once
// The practice table's resolution of a roll: every payout rule in a fixed order, then the player's
// roll-history rows.

#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class ObjectDetails;

class CommonPayouts : public platform::Component {
public:
  static inline CommonPayouts *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // Resolves every bet for the dice in the dice state. The come bets already on a number settle before
  // the come bar travels there, and the line bets settle last.
  void GetCommonPayOut();

private:
  void WriteHistoryRows();

  // The staked spots of the roll being written, kept between rolls to reuse the room.
  std::vector<std::pair<const ObjectDetails *, int>> staked_;
};
