#pragma once
// The leaderboard reply of a table and its players.

#include <optional>
#include <string>
#include <vector>

#include "session/WireJson.h"

namespace Velmora::Type {

struct Player {
  int rank = 0;
  std::string screen_name;
  float bankroll = 0;
  std::optional<float> win_loss; // absent sorts last
  float rebuys = 0;
  bool is_connected = false;
  bool is_watchingBroadcast = false;
  bool is_bot = false;

  Player Clone() const { return *this; }
};
VELMORA_WIRE_DECLARE(Player);

struct PlayerListLeaderBoard {
  std::vector<Player> leaderboard;
  int total_players = 0;
  int total_is_connected = 0;
};
VELMORA_WIRE_DECLARE(PlayerListLeaderBoard);

} // namespace Velmora::Type
