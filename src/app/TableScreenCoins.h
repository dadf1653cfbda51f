#pragma once
// The table's coin parts: the rebuy button with its "left" counter and the tip button in the board's
// button row, the tip dialog with its confirmation panel, and the coin receipt dialog.

#include "app/TableScreen.h"
#include "ui/ModalScene.h"

namespace velmora::app {

void BuildTableCoins(TableScreen &screen, const ModalScene &dialogs);

} // namespace velmora::app
