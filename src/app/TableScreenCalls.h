#pragma once
// The table screen's dealer banner and settings: the banner's views over the board (one per kind of
// message, the connecting view, the publisher's logos, the step button), the colouring of its text,
// the idle check with its toast queue, the sound bank's scene values, and the settings panel drawn in
// the dialog layer's TABLE SETTINGS window (three volume sliders, the call set, dealer help).

#include "app/TableScreen.h"
#include "ui/ModalScene.h"

namespace velmora::app {

void BuildTableCalls(TableScreen &screen, const ModalScene &dialogs);

} // namespace velmora::app
