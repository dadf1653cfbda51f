/*
 * Tracks whose bets are in and shows the count on the roll button, recounting after each change.
 */
#include "round/GameManager_State_Controller_AdminRealGroup.h"

#include <algorithm>

#include "round/GameManager.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Footer_RollBtn.h"

void GameManager_State_Controller_AdminRealGroup::EnterController() {
  GameManager_State_Controller_Online::EnterController();
  // "P" changes no list; it only puts the first counts on the button, from the players EnterGame
  // has just set.
  HandleUserAddPlayer("P", false, false);
}

void GameManager_State_Controller_AdminRealGroup::HandleUserAddPlayer(const std::string &name, bool add,
                                                                      bool playSound) {
  if (name != "P") {
    const auto found = std::find(Players.begin(), Players.end(), name);
    if (add && found == Players.end())
      Players.push_back(name);
    else if (!add && found != Players.end())
      Players.erase(found);
  }
  GameManager *game = GameManager::ins;
  if (game != nullptr && game->Footer != nullptr && game->Footer->RollBtn != nullptr)
    game->Footer->RollBtn->ChangeHowManyUsersAreReady(static_cast<int>(ActivePlayers.size()),
                                                      static_cast<int>(ReadyPresent()) + 1, playSound);
}

bool GameManager_State_Controller_AdminRealGroup::AllPlayersAreReady() {
  // With 4 at the table, 3 players ready plus the admin give 4 and pass; 2 give 3 and do not.
  return ReadyPresent() + 1 >= ActivePlayers.size();
}

const std::string &GameManager_State_Controller_AdminRealGroup::TimeOutBanner() const {
  return GroupTimeOutBanner();
}
