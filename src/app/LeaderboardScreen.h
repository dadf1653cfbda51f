#pragma once
// The leaderboard panel in the LEADERBOARD window: the starting-bankroll and active-players lines, the
// column captions, the paged list of player rows, the warning and refresh, the removal and broadcaster
// confirmation and the admin's viewer count. The table header and the lobby rows open it.

#include "app/TableScreen.h"
#include "ui/ModalScene.h"

namespace velmora::app {

void BuildLeaderboard(TableScreen &screen, const ModalScene &dialogs);

} // namespace velmora::app
