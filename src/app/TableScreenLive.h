#pragma once
// The table's live video in the scene: the broadcasting panel with its live button on the board, beside
// the board buttons, and the layer the video windows float in over the table.

#include "app/TableScreen.h"

namespace velmora::app {

void BuildTableLive(TableScreen &screen, platform::GameObject *root);

} // namespace velmora::app
