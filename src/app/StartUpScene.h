#pragma once
// The scene objects of start-up, sign-in and the menu's link state: the start-up manager, the menu's
// link-state machine with its table join, the menu root with its upper bar and profile buttons, the
// reconnect banner, the sign-in card and the loading panel, wired to each other and to the server
// link and round play already in the scene; and the profile and contact texts of their dialogs.

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace velmora::app {

// Call after the dialog layer is built under `canvas`: the panels go beneath the dialogs.
void BuildStartUp(platform::Scene &scene, platform::GameObject *canvas);

} // namespace velmora::app
