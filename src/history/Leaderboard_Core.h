#pragma once
// The table's leaderboard panel. So far only the player chosen for removal, which the "kick-user"
// sender reads, and the opening the leaderboard dialog calls; the leaderboard completes it.

#include <string>

#include "platform/scene/Component.h"

class Leaderboard_Core : public platform::Component {
public:
  virtual void Open() {}
  // A player's watching or joint-broadcaster mark changed; the row is drawn again (onOff has no effect).
  virtual void UpdateRow(const std::string & /*username*/, bool /*onOff*/) {}

  // The screen name of the player the owner chose to remove from the table.
  std::string UserToKick;
};
