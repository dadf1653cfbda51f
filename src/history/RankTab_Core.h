#pragma once
// The table's ranking of players. So far only the online marking that the server link calls; the
// history tabs complete it.

#include <string>

#include "platform/scene/Component.h"

class RankTab_Core : public platform::Component {
public:
  // Marks a player online or offline, adding a row for a name not yet in the tab.
  virtual void ModifyUserOnline(const std::string & /*User*/, bool /*is_Connected*/) {}
};
