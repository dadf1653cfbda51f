#pragma once
// The join manager's scene: its loading screens (the plain one and a live table's publisher screen)
// above the menu and the table, beneath the dialogs, and its references to the socket front, the
// menu's link state and the publisher logos.

#include "app/TableScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace velmora::app {

void BuildJoinScreens(platform::Scene &scene, platform::GameObject *canvas, const TableScreen &screen);

} // namespace velmora::app
