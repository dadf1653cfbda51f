#pragma once
// The win and loss effect of a roll. A stand-in: the round-result presentation completes it.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class ResultEffect : public platform::Component {
public:
  static inline ResultEffect *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // The come bet on the rolled number already held exactly the come bar's stake, so the win effect
  // showed the travel.
  bool isComeMatched = false;
};
