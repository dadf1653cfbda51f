#pragma once
// The lobby drawn on the menu's felt: the main tab bar with its pages, the Play page's sub-tabs with
// the table list, its rows and empty-state panel, the create and join buttons, the practice cards and
// the upper bar's drop-down; and the lobby's table actions.

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace velmora::app {

// Call after start-up's menu root is built under `canvas`.
void BuildMenuScreen(platform::Scene &scene, platform::GameObject *canvas);

} // namespace velmora::app
