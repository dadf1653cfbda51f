#pragma once
// The side panel's rolls tab: its paged list of roll rows in the Rolls panel, and the dice's home
// markers on the newest row.

#include "app/TableScreen.h"

namespace velmora::app {

void BuildRollsTab(TableScreen &screen);

} // namespace velmora::app
