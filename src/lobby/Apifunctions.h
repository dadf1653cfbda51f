#pragma once
// The lobby's table actions. So far only what the fixed dialogs call; the lobby completes it.

#include <string>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class Apifunctions : public platform::Component {
public:
  static inline Apifunctions *Ins = nullptr;

  void Awake() override { platform::ClaimInstance(Ins, this, platform::InstancePolicy::FirstWins); }

  // Adds a table to the player's list by its join code; a timed routine on a host of the caller's.
  virtual platform::Routine AddTableinMyList(std::string /*code*/, bool /*live*/, std::string /*adminName*/) {
    co_return;
  }
  virtual void ConfirmDelete() {}
};
