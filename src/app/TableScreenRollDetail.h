#pragma once
// The roll-detail history laid out in the TVELMORA window: the top bar with the arrows, a small copy of
// each craps layout (traditional and crapless) with one bet-spot view per board spot, the puck strip
// under it, and the roll's leaderboard or the private net beside it. The window leaves the side tabs
// uncovered, so the rolls tab stays in reach while it is open.

#include "app/TableScreen.h"
#include "ui/ModalScene.h"

namespace velmora::app {

void BuildTableRollDetail(TableScreen &screen, const ModalScene &dialogs);

} // namespace velmora::app
