#pragma once
// The shooters tab's list in the side panel, the roll distribution panel under the board and its
// dialog in the ROLLDISTRIBUTION window.

#include "app/TableScreen.h"
#include "ui/ModalScene.h"

namespace velmora::app {

void BuildTableShooters(TableScreen &screen, const ModalScene &dialogs);

} // namespace velmora::app
