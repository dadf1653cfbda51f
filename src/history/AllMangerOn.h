#pragma once
// Stand-in of the practice table's local scoring, which the history subsystem completes.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class AllMangerOn : public platform::Component {
public:
  static inline AllMangerOn *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // A practice table has finished loading: its local players are spawned.
  virtual void SetSpawn() {}
};
