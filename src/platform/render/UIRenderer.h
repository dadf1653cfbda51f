#pragma once
// Draws the scene's canvases into a frame with Cairo and Pango, in draw order (canvases by sorting
// order, then parents before children, siblings by index): images as tinted and filled sprites,
// texts with their runs, outlines, canvas group alpha multiplied down the tree, and everything under
// a RectMask2D clipped to its rect. Inactive objects and disabled graphics draw nothing.

#include "platform/render/FrameBuffer.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/ui/Geometry.h"

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace platform::ui {
class Canvas;
class Graphic;
class Image;
class Text;
} // namespace platform::ui

namespace platform::render {

class UIRenderer {
public:
  explicit UIRenderer(SpriteRegistry &sprites = SpriteRegistry::Default());
  UIRenderer(const UIRenderer &) = delete;
  UIRenderer &operator=(const UIRenderer &) = delete;

  // Brings the canvases up to date (layout included) and draws them over what the frame holds.
  // The frame stands for the whole screen; a frame of another size than the screen is scaled.
  void Draw(const Scene &scene, FrameBuffer &frame);
  void DrawCanvas(const ui::Canvas &canvas, FrameBuffer &frame);

private:
  void DrawObject(cairo_t *cr, const GameObject *object, float alpha, const ui::Affine2D &device);
  // Draws the graphic's shape in its local space (y-down from the pivot); `override` replaces its
  // colours when set (an outline's copies).
  void DrawGraphic(cairo_t *cr, const ui::Graphic &graphic, ui::Color color);
  void DrawImage(cairo_t *cr, const ui::Image &image, ui::Color color);
  void DrawText(cairo_t *cr, const ui::Text &text, ui::Color color);

  SpriteRegistry &sprites_;
};

} // namespace platform::render
