#pragma once
// The scene's start-up and mode switch. So far only what the server link reads and calls; the start-up
// sequence completes it.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class AppManager : public platform::Component {
public:
  static inline AppManager *ins = nullptr;
  // The signed-in account may publish tables.
  static inline bool IsPublisher = false;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::NewerDestroysOlder); }

  // Signs the player out; `DeletePref` also deletes the stored preferences and credential.
  virtual void DisconnectUser(bool /*DeletePref*/) {}
};
