#pragma once
// One player's bets and result at one roll: what the server answers for a roll, and what the history
// view and the repeat-last-bet action read (the practice table builds the latter itself).

#include <optional>
#include <string>
#include <vector>

#include "bets/BetTypeHistory.h"
#include "session/BetDataWithEverything.h"
#include "session/WireJson.h"

struct PlayersHistoryAPIMain {
  // The numbers asked for, as text; filled by the client, not the server.
  std::string shooterNumServer;
  std::string rollNumServer;
  std::string roll_id;
  std::string screen_name;
  float bankroll_changes = 0; // the player's result of the roll
  std::optional<double> bankroll; // the bankroll after the roll
};

struct PlayersHistoryAPI : PlayersHistoryAPIMain {
  std::vector<BetTypeHistory> bet_result;
};

struct PlayersHistoryAPI_FromServer : PlayersHistoryAPIMain {
  std::vector<Velmora::Type::BetDataWithEverything> bet_result;
};
VELMORA_WIRE_DECLARE(PlayersHistoryAPI_FromServer);

// The client's record of a server answer: bets in board names, the asked numbers as text.
PlayersHistoryAPI ToHistoryRecord(const PlayersHistoryAPI_FromServer &server, int rollNum, int shooterNum);
