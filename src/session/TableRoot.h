#pragma once
// The reply of a table list and its rows.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "session/Tables.h"
#include "session/WireJson.h"

struct TableRoot1 {
  std::optional<float> bankroll;
  std::vector<velmora::wire::Json> connected_players;
  bool is_connected = false;
  std::string id;
  std::string table_id;
  std::string screen_name;
  std::optional<Tables> table;
  bool is_admin = false;
  std::optional<double> roll_number = 0;
  std::optional<int> rebuys_complete = 0;
  int total_players = 0;
  bool published = false;
};
VELMORA_WIRE_DECLARE(TableRoot1);

struct TableRoot {
  bool success = false;
  std::vector<TableRoot1> TableList;
};
VELMORA_WIRE_DECLARE(TableRoot);

// The table being joined from the lobby, kept so that the join can be retried.
struct NeededToJoinTableDB {
  NeededToJoinTableDB(Tables currentTable, bool setItFromstart)
      : CurrentTable(std::move(currentTable)), SetItFromstart(setItFromstart) {}

  Tables CurrentTable;
  bool SetItFromstart;
};
