#pragma once
// The combo counters under the board (across, inside, outside and field: rolled minus expected) and
// the prediction dialog inside the roll-statistics window.

#include "app/TableScreen.h"
#include "ui/ModalScene.h"

namespace velmora::app {

void BuildTableWins(TableScreen &screen, const ModalScene &dialogs);

} // namespace velmora::app
