#pragma once
// The table's live-video panel. So far only the switch the broadcaster invitation calls; the live
// video completes it.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class BroadcastingPanel : public platform::Component {
public:
  static inline BroadcastingPanel *instance = nullptr;

  void Awake() override { platform::ClaimInstance(instance, this, platform::InstancePolicy::FirstWins); }

  virtual void SwitchWatcherToBroadcaster() {}
};
