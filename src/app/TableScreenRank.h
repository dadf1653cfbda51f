#pragma once
// The side panel's rank tab: its paged list of rank rows in the Rank panel and the strip under it
// that counts the players present; and the practice table's local scorer on the hub's object.

#include "app/TableScreen.h"

namespace velmora::app {

void BuildRankTab(TableScreen &screen);

} // namespace velmora::app
