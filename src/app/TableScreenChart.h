#pragma once
// The bankroll chart laid out in the CHART window.

#include "app/TableScreen.h"
#include "ui/ModalScene.h"

namespace velmora::app {

void BuildTableChart(TableScreen &screen, const ModalScene &dialogs);

} // namespace velmora::app
