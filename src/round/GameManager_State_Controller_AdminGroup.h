#pragma once
// The round of a private table's owner (despite the name): place your bets, my bets, dice roll,
// round result, each through the server, with wait-for-changes after a failure.

#include "round/GameManager_State_Controller_Online.h"

class GameManager_State_Controller_AdminGroup : public GameManager_State_Controller_Online {
protected:
  const std::string &TimeOutBanner() const override;
  bool BannerShowsPanel() const override { return true; }
};
