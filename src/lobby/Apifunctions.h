#pragma once
// The lobby's table operations. So far only the direct deletion that the server link hands a removed
// table to and what the fixed dialogs call; the lobby completes it.

#include <string>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class Apifunctions : public platform::Component {
public:
  static inline Apifunctions *Ins = nullptr;

  void Awake() override { platform::ClaimInstance(Ins, this, platform::InstancePolicy::FirstWins); }

  // Deletes the table over the REST API and refreshes the private table list.
  virtual void DirectlyDeleteTable(const std::string & /*tableId*/, int id, bool /*isAdmin*/) { mainId = id; }
  // Adds a table to the player's list by its join code; a timed routine on a host of the caller's.
  virtual platform::Routine AddTableinMyList(std::string /*code*/, bool /*live*/, std::string /*adminName*/) {
    co_return;
  }
  virtual void ConfirmDelete() {}

  // The list index of the table to delete.
  int mainId = 0;
};
