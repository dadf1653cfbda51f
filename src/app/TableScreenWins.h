#pragma once
// The combo counters under the board (across, inside, outside and field: rolled minus expected) and
// the prediction dialog inside the roll-statistics window.

#include "app/TableScreen.h"
#include "ui/ModalScene.h"

#include <string>

class ModalBehaviour;
class Toggle_Controller;

namespace velmora::app {

void BuildTableWins(TableScreen &screen, const ModalScene &dialogs);

// Shared by the dialogs laid out in fixed windows.
// Moves a child of a dialog panel (anchored at the panel's lower-left corner).
void MoveTo(platform::Component *child, float x, float y);
// The view switch under a dialog's title: all rolls (option 0) or the rolls made with the puck on.
Toggle_Controller *ViewSwitch(platform::GameObject *panel, float width);
// Grows the named window of the dialog layer to width x height and moves its title and buttons to
// the new edges; null when the window is missing.
ModalBehaviour *GrowDialog(const ModalScene &dialogs, const std::string &windowName, float width, float height);

} // namespace velmora::app
