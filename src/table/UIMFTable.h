#pragma once
// The table set-up's entry. So far only the retry the table-error dialog calls; the table set-up
// completes it.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class UIMFTable : public platform::Component {
public:
  static inline UIMFTable *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // Shows the loading screen and repeats the last table request.
  virtual void ReTryingTable() {}
};
