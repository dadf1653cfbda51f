#pragma once
// The root of a UI tree: it sizes its rect transform to the screen scaled to the reference
// resolution. The scaler matches width or height as `matchWidthOrHeight` says (0 width, 1 height,
// between them a logarithmic blend); the default 1 keeps the full height on screen.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"

namespace platform {
class Scene;
}

namespace platform::ui {

class Canvas : public Component {
public:
  Vector2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 1.0f;
  // Canvases draw in ascending order, hierarchy order breaking ties.
  int sortingOrder = 0;

  void Awake() override;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas's size in canvas units.
  Vector2 size() const;
  // Screen pixels (y-down) to canvas space (y-up) and back.
  Vector2 ScreenToCanvas(Vector2 screen) const;
  Vector2 CanvasToScreen(Vector2 canvas) const;
  // Puts the rect transform over the whole canvas; done before layout, drawing and raycasts.
  void Refresh();

  // The outermost canvas at or above the object: the one whose space its UI lives in; null when none.
  static Canvas *RootOf(const GameObject *object);
  // Active root canvases of a scene in draw order (a canvas inside another belongs to that one).
  static std::vector<Canvas *> RootCanvases(const Scene &scene);
};

} // namespace platform::ui
