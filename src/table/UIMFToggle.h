#pragma once
// Applies the footer's hardways-working switch to the hardway spots. A stand-in with the least the
// betting rules use: the footer completes it.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class UIMFToggle : public platform::Component {
public:
  static inline UIMFToggle *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // Every hardway spot ON while hardways work, else OFF.
  virtual void OnhardwayToggleChanges();
};
