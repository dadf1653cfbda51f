#pragma once
// Brings every canvas of a scene up to date before it is drawn or hit: root canvases fitted to the
// screen, then layout groups and size fitters applied. Only the subtrees that have layout components
// are laid out, and where they are is looked up again only when the scene's shape changes (objects
// or components added, removed, moved, shown or hidden, enabled or disabled).

namespace platform {
class Scene;
}

namespace platform::ui {

void UpdateCanvases(const Scene &scene);

} // namespace platform::ui
