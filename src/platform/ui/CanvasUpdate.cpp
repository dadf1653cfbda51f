#include "platform/ui/CanvasUpdate.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform::ui {

void UpdateCanvases(const Scene &scene) {
  for (Canvas *canvas : Canvas::RootCanvases(scene)) {
    canvas->Refresh();
    LayoutRebuilder::Rebuild(canvas->gameObject());
  }
}

} // namespace platform::ui
