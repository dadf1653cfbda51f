/*
 * Lists the members of the two leaderboard records for the wire macro; a member added to either
 * struct needs its name here too.
 */
#include "session/Leaderboard.h"

namespace Velmora::Type {

#define FIELDS(F)                                                                                            \
  F(rank) F(screen_name) F(bankroll) F(win_loss) F(rebuys) F(is_connected) F(is_watchingBroadcast) F(is_bot)
VELMORA_WIRE_RECORD(Player, FIELDS)
#undef FIELDS

#define FIELDS(F) F(leaderboard) F(total_players) F(total_is_connected)
VELMORA_WIRE_RECORD(PlayerListLeaderBoard, FIELDS)
#undef FIELDS

} // namespace Velmora::Type
