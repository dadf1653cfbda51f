#pragma once
// Brings every canvas of a scene up to date before it is drawn or hit: root canvases fitted to the
// screen, then layout groups and size fitters applied.

namespace platform {
class Scene;
}

namespace platform::ui {

void UpdateCanvases(const Scene &scene);

} // namespace platform::ui
