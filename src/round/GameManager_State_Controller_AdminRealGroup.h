#pragma once
// The round of a group table's admin: as the owner's, with no-more-bets between my-bets and the roll,
// while the players' bets come in; the roll button counts the players whose bets are in.

#include <string>

#include "round/GameManager_State_Controller_Online.h"

class GameManager_State_Controller_AdminRealGroup : public GameManager_State_Controller_Online {
public:
  void EnterController() override;
  void HandleUserAddPlayer(const std::string &name, bool add, bool playSound) override;
  // The admin counts as ready: the players whose bets are in, plus one, cover the table.
  bool AllPlayersAreReady() override;

protected:
  GameManager_State_Template *AfterMyBets() override { return NoMoreBets; }
  GameManager_State_Template *AfterNoMoreBets() override { return DiceRolling; }
  const std::string &TimeOutBanner() const override;
  bool BannerShowsPanel() const override { return false; }
};
