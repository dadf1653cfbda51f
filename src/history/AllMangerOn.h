#pragma once
// Stand-in of the practice table's local scoring, which the history subsystem completes.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class AllMangerOn : public platform::Component {
public:
  static inline AllMangerOn *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // A practice table has finished loading: its local players are spawned.
  virtual void SetSpawn() {}

  // What the practice round calls (added with it): the rolled total goes to whoever listens (the local
  // ranking's entries, which re-score themselves).
  platform::Event<int> RolledNumber;
  virtual void SetRollEvent(int total) { RolledNumber.Raise(total); }
};
