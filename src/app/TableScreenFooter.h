#pragma once
// The footer's parts around the chip rack: the working switches and their locks with the remove-bets
// switch on the left, the combo buttons, the ready plaque and the round roll button with its countdown
// on the right, and the publisher strip's two logos beside the rack.

#include "app/TableScreen.h"

namespace velmora::app {

// Fills the footer band BuildFooterBand made and wires its manager, roll button, toggles, combo
// buttons and publisher strip to the hub.
void BuildFooter(TableScreen &screen);

} // namespace velmora::app
