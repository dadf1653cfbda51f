#pragma once
// The Chat tab of the side bar: the scrolling list of bubbles (newest at the bottom, own lines and
// tips on the right, other players' lines on the left under their names), the text field with its
// send button, and the panel that covers the list while the chat connects or is down.

#include "app/TableScreen.h"

namespace velmora::app {

void BuildTableChat(TableScreen &screen);

} // namespace velmora::app
