#pragma once
// Applies the footer's hardways-working switch to the four hardway spots.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class UIMFToggle : public platform::Component {
public:
  static inline UIMFToggle *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // Every hardway spot ON with the switch-on sound while hardways work, else OFF with the switch-off
  // sound; then the in-game manager hears of a bets click.
  virtual void OnhardwayToggleChanges();
};
