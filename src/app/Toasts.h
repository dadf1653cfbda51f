#pragma once
// The toasts' layer, above the menu and the table and below the dialogs: the went-live toast, the
// connection toast and the tip toast, rounded panels that fade in near the top of the screen.

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace velmora::app {

void BuildToasts(platform::Scene &scene, platform::GameObject *canvas);

} // namespace velmora::app
