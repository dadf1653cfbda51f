#pragma once
// The menu's one entry into a server table. So far only the join the socket manager starts for a
// rejoin; the lobby completes it.

#include <string>

#include "platform/scene/Component.h"

class InMenu_TableJoin_Manager : public platform::Component {
public:
  // Joins a server table; Fast shows no loading screens (a rejoin after a reconnect).
  virtual void JoinOnlineTable(const std::string & /*TableID*/, bool /*Fast*/, bool /*Live*/,
                               const std::string & /*AdminName*/) {}
};
