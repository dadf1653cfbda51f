#pragma once
// The server's acknowledgements of the client's socket commands.

#include <optional>
#include <string>
#include <vector>

#include "session/Bet.h"
#include "session/BetDataWithEverything.h"
#include "session/Tables.h"
#include "session/WireJson.h"

namespace Velmora::Type {

struct GenericAck {
  bool success = false;
  std::string message;
  std::string user_id;
  std::string table_id;
  std::string sync_id;
};
VELMORA_WIRE_DECLARE(GenericAck);

// The answer of "add-table", "join-table" and "leave-table". A successful join with an empty table id
// means the table was not found.
struct TableJoinAck : GenericAck {
  std::optional<Tables> table;
  float bankroll = 0;
  std::string screen_name;
  std::vector<std::string> connected_players; // the admin's entry is "admin#" + name
  velmora::wire::Json roll_history;           // compact columnar payloads
  velmora::wire::Json roll_distribution;
  velmora::wire::Json shooters;
  double rebuys = 0;
  std::vector<Bet> unresolved_bets;
  double ts = 0;
  bool lbw = true;
};
VELMORA_WIRE_DECLARE(TableJoinAck);

struct MyBetErrorResponse {
  std::string type;
  std::string message;
};
VELMORA_WIRE_DECLARE(MyBetErrorResponse);

struct MyBetsDataAck : GenericAck {
  std::vector<BetDataWithEverything> bets_accepted;
  std::vector<MyBetErrorResponse> bets_rejected;
  double ts = 0;
};
VELMORA_WIRE_DECLARE(MyBetsDataAck);

} // namespace Velmora::Type
