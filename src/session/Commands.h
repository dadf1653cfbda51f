#pragma once
// The event names of the commands the client sends to the game server.

namespace Velmora::Commands {

struct Game {
  static constexpr const char *MyBets = "my-bets";
  static constexpr const char *NoMoreBets = "no-more-bets";
  static constexpr const char *KickUser = "kick-user";
  static constexpr const char *PlaceYourBets = "place-your-bets";
  static constexpr const char *RollDice = "roll-dice";
};

struct Table {
  static constexpr const char *AddTable = "add-table";
  static constexpr const char *JoinTable = "join-table";
  static constexpr const char *LeaveTable = "leave-table";
  // Declared by the protocol; the client never sends it.
  static constexpr const char *TableStats = "table-stats";
};

struct Chat {
  static constexpr const char *PrivateMessage = "private-message";
  static constexpr const char *TableMessage = "table-message";
};

} // namespace Velmora::Commands
