#pragma once
// The lobby's table operations. So far only the direct deletion that the server link hands a removed
// table to; the lobby completes it.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class Apifunctions : public platform::Component {
public:
  static inline Apifunctions *Ins = nullptr;

  void Awake() override { platform::ClaimInstance(Ins, this, platform::InstancePolicy::FirstWins); }

  // Deletes the table over the REST API and refreshes the private table list.
  virtual void DirectlyDeleteTable(const std::string & /*tableId*/, int id, bool /*isAdmin*/) { mainId = id; }

  // The list index of the table to delete.
  int mainId = 0;
};
