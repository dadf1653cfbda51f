#pragma once
// Static instances of scene-wide managers (`ins`), claimed when they wake and cleared when their
// object is destroyed, under the policy each class needs.

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace platform {

enum class InstancePolicy {
  FirstWins,               // a waking instance takes the slot unless a live one holds it
  LastWins,                // the newest takes the slot; the older ones live on without it
  NewerDestroysOlder,      // the newest takes the slot and the holder's object is destroyed
  DuplicateDestroysItself, // a second instance destroys its own object
};

// Returns whether `self` holds the slot afterwards.
template <class T> bool ClaimInstance(T *&slot, T *self, InstancePolicy policy) {
  auto take = [&slot, self] {
    slot = self;
    self->AtDestroy([&slot, self] {
      if (slot == self)
        slot = nullptr;
    });
    return true;
  };
  if (slot == self)
    return true;
  if (slot == nullptr || slot->destroyed())
    return take();
  switch (policy) {
  case InstancePolicy::FirstWins:
    return false;
  case InstancePolicy::LastWins:
    return take();
  case InstancePolicy::NewerDestroysOlder:
    Destroy(slot->gameObject());
    return take();
  case InstancePolicy::DuplicateDestroysItself:
    Destroy(self->gameObject());
    return false;
  }
  return false;
}

} // namespace platform
