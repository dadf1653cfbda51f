#pragma once
// The crapless layout's own objects, which the table set-up puts in place of the traditional ones at
// a crapless table.

#include <vector>

#include "bets/BettingRules.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class ObjectDetails;

class CraplessRules : public platform::Component {
public:
  static inline CraplessRules *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  BettingRules::PuckToggle *puckToggle = nullptr;
  BettingRules::RemoveBetsToggle *RemoveBets = nullptr;
  ObjectDetails *ComeBar = nullptr;
  ObjectDetails *FieldBar = nullptr;
  ObjectDetails *PassLineBar = nullptr;
  ObjectDetails *PassLineOdds = nullptr;
  // The crapless boxes' place and buy spots for the across, inside and outside buttons.
  std::vector<DoubleObjectDetailHolder> betAcrossListForPlace;
};
