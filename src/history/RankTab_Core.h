#pragma once
// The table's ranking of players. So far only what the server link and round play call; the history
// tabs complete it.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "session/Leaderboard.h"

class RankTab_Core : public platform::Component {
public:
  // Marks a player online or offline, adding a row for a name not yet in the tab.
  virtual void ModifyUserOnline(const std::string & /*User*/, bool /*is_Connected*/) {}

  // What round play calls (added with it).
  // At every place-your-bets, with the table's roll count as the id; a forced one always reloads.
  virtual void Refresh(const std::string & /*newCurrentID*/, bool /*BruteForce*/) {}
  // Adds a round's amount to a player's result.
  virtual void AddUserWinLoss(float /*Amt*/, const std::string & /*username*/, bool /*refresh*/) {}
  // The number of players at the table has changed.
  virtual void ChangeActivePlayers(int /*PlayersActive*/) {}
  // Flags present every listed player (and the user).
  virtual void CheckPlayers(const std::vector<std::string> & /*PlayersOnline*/) {}

  // What the table set-up calls (added with it).
  // The lower strip: hidden on private tables.
  virtual void SetLowerPanel(bool /*Private*/) {}
  // The tab starts with the players at the table and the player's net so far.
  virtual void Started(const std::vector<std::string> & /*players*/, float /*net*/) {}
  // The screen changed: the rows are laid out again.
  virtual void RefreshListOnResolutionUpdate() {}

  // What the side bar calls (added with it): the tab was opened; its refresh button was pressed.
  virtual void RefreshListOnEnabled() {}
  virtual void RefreshTopWithButton() {}

  // What the practice round calls (added with it).
  // Re-sorts a practice table's local ranking and refreshes its rows, scrolled to the top when asked.
  virtual void RefreshGuest(bool /*toTop*/) {}
  // A deep copy of the ranking as it stands.
  virtual std::vector<Velmora::Type::Player> CopyLeaderboard() const { return {}; }
};
