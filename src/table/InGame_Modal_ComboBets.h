#pragma once
// The roll-statistics window's prediction counters. A stand-in with the least the header relies on:
// the recount before the window shows; the combo-bet statistics complete it.

#include "platform/scene/Component.h"

class InGame_Modal_ComboBets : public platform::Component {
public:
  // Recounts the whole dialog; the header's statistics button calls it before showing the window.
  virtual void CalculateNormalRolls() {}
};
