#pragma once
// Finds what a pointer at a screen point hits: root canvases from the last drawn to the first,
// and in each the graphics in reverse draw order. A graphic counts when it is drawn, a raycast
// target, inside its rect and every clipping viewport, and not under a group that lets rays pass.

#include <optional>
#include <vector>

#include "platform/ui/Geometry.h"

namespace platform {
class Scene;
class GameObject;
} // namespace platform

namespace platform::ui {

class Canvas;
class Graphic;

struct RaycastResult {
  Graphic *graphic = nullptr;
  GameObject *gameObject = nullptr;
  Canvas *canvas = nullptr;
  Vector2 position; // in that canvas's units
};

// The graphics of a canvas's tree in draw order: parents before children, siblings by index;
// inactive subtrees are left out.
std::vector<Graphic *> GraphicsInDrawOrder(const Canvas &canvas);

std::optional<RaycastResult> RaycastTop(const Scene &scene, Vector2 screen);
// Every hit, topmost first.
std::vector<RaycastResult> RaycastAll(const Scene &scene, Vector2 screen);

} // namespace platform::ui
