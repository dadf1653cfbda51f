#include "platform/ui/CanvasUpdate.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {

void UpdateCanvases(const Scene &scene) {
  for (Canvas *canvas : Canvas::RootCanvases(scene))
    canvas->Refresh();
}

} // namespace platform::ui
