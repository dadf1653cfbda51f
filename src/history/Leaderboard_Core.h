#pragma once
// The leaderboard panel. So far only the opening the leaderboard dialog calls; the leaderboard
// completes it.

#include "platform/scene/Component.h"

class Leaderboard_Core : public platform::Component {
public:
  virtual void Open() {}
};
