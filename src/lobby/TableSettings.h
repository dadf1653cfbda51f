#pragma once
// The table-settings screen. So far only the flag the settings dialog clears; the table creation
// screen completes it.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class TableSettings : public platform::Component {
public:
  static inline TableSettings *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  bool OnSettings = false;
};
