#pragma once
// The combo-bet statistics. A stand-in: the table screen completes it.

#include "platform/scene/Component.h"

class InGame_ComboBets : public platform::Component {
public:
  // Counts a rolled number (0 is ignored) and refreshes the statistics when asked.
  virtual void AddRollNumber(int /*number*/, int /*count*/, bool /*refresh*/) {}

  // What the rolls tab calls (added with it): the join's recount starts from nothing and ends with
  // the table's roll count.
  virtual void ResetCalculations() {}
  virtual void UpdateCalculationAfterMultiple(float /*rolls*/) {}
};
