#pragma once
// The "my-bets" request: the table, its sync id and every bet on the board in server bet types.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/BetData.h"
#include "session/WireJson.h"

namespace Velmora::Type {

struct MyBets {
  std::string table_id;
  std::string sync_id;
  std::optional<std::string> user_id; // never set by the client, so sent as null
  std::vector<std::shared_ptr<BetData>> bets;

  // Updates the same record object in the dice manager's current request when it is there (the same
  // object, not an equal bet); otherwise appends the bet to this request.
  void AddOrUpdate(std::shared_ptr<BetData> new_bet);
};
VELMORA_WIRE_DECLARE(MyBets);

} // namespace Velmora::Type
