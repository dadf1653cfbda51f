#pragma once
// The table header's and side bar's contents, built into the bands the table screen leaves for them.

#include "app/TableScreen.h"

namespace velmora::app {

// The header band: leave button, kind logo and table name, the player's counters, the rule summary,
// the table statistics, the town-bonus indicator and the buttons; and the exit panel's fade.
void BuildTableHeader(TableScreen &screen);
// The side band: the Rank, Shooters, Rolls and Chat tabs with their (empty) panels, the chat's unread
// marks and the refresh button.
void BuildSideBar(TableScreen &screen);

} // namespace velmora::app
