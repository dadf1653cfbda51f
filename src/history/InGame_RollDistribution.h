#pragma once
// The roll distribution of the history views. A stand-in: the history subsystem completes it.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class InGame_RollDistribution : public platform::Component {
public:
  static inline InGame_RollDistribution *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // Counts one roll of the number (2 to 12), separately by whether the puck was on.
  virtual void AddValue(int /*number*/, bool /*puckOn*/) {}
  // Shows the distribution's own view when a table is set up.
  virtual void SetRollDistribution() {}

  // What the rolls tab calls (added with it): the join's counts of one total at once, and the
  // expected bars for the largest count.
  virtual void AddMultipleValues(int /*number*/, int /*amount*/, bool /*puckOn*/) {}
  virtual void UpdateSlidersLookPrediciton(float /*newMax*/) {}
  // The largest count of one total.
  float maxSlider = 0;
};
