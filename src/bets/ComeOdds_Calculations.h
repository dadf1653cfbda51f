#pragma once
// The come odds payout rule. Odds that are off when their number or a 7 rolls are taken down a few
// seconds of real time later, by a routine on this component.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/scene/Object.h"

class ObjectDetails;

class ComeOdds_Calculations : public platform::Component {
public:
  static inline ComeOdds_Calculations *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  static void ComeOdds_Calculation();
  // The right-side odds payout, with the factors of the number already loaded.
  static float CalculationOddsCome(float stake);

  // Waits 3 s of real time, then clears the spot unless it is gone by then.
  platform::Routine getHide(platform::Ref<ObjectDetails> spot);
};
