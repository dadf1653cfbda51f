#pragma once
// Builds the game's one scene: every manager, panel and configuration object with its configured
// values, as a designed scene would hold them. Called again on every reload.

#include "platform/scene/Scene.h"

namespace velmora::app {

void BuildScene(platform::Scene &scene);

} // namespace velmora::app
