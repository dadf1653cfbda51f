#include "app/SceneBuilder.h"

namespace velmora::app {

void BuildScene(platform::Scene &scene) {
  // The managers and panels join here as their subsystems are built.
  scene.CreateObject("Main");
}

} // namespace velmora::app
