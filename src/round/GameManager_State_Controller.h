#pragma once
// A round controller: the kind of player it serves and the player-list operations that the server
// link and the bet board call. Round play completes it.

#include <string>
#include <vector>

#include "round/RoundTypes.h"

class GameManager_State_Controller {
public:
  virtual ~GameManager_State_Controller() = default;

  virtual void HandleUserAddPlayer(const std::string & /*name*/, bool /*add*/, bool /*playSound*/) {}
  virtual void HandleUserAddPlayerOnline(const std::string & /*name*/, bool /*joined*/, bool /*playSound*/) {}
  virtual bool AllPlayersAreReady() { return true; }
  virtual void PlayRackOutAnimation() {}
  virtual bool IsReadyPlaceYourBets() const { return false; }

  UserStatus ControllerStatus = UserStatus::Menu;
  bool SentPlaceYourBetsRequest = false;
  std::vector<std::string> Players;
  std::vector<std::string> ActivePlayers;
};
