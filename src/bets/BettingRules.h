#pragma once
// The table-wide betting rules. So far only the puck switch that the bet codec reads; the chip value,
// the remove-bets switch and the puck's movement come with the bet board.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class BettingRules : public platform::Component {
public:
  // The puck's on/off switch; on while a point is established.
  struct PuckToggle {
    bool isOn = false;
  };

  static inline BettingRules *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  PuckToggle puckToggle;
};
