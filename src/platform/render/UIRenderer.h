#pragma once
// Draws the scene's canvases into a frame with Cairo and Pango, in draw order (canvases by sorting
// order, then parents before children, siblings by index): images as tinted and filled sprites,
// texts with their runs, outlines, canvas group alpha multiplied down the tree, and everything under
// a RectMask2D clipped to its rect. Inactive objects and disabled graphics draw nothing.
//
// Draw paints everything over what the frame holds. Render keeps a frame up to date instead: it
// repaints only the pixels whose picture changed since its last call, from a background layer that
// holds the leading graphics once they have stayed unchanged a while (the felt, a printed layout).

#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "platform/render/DisplayList.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/FrameHistory.h"
#include "platform/render/PixelRect.h"
#include "platform/render/SpriteRegistry.h"

namespace platform {
class Scene;
} // namespace platform

namespace platform::ui {
class Canvas;
class Graphic;
class Image;
class RawImage;
class Text;
} // namespace platform::ui

namespace platform::render {

class UIRenderer {
public:
  explicit UIRenderer(SpriteRegistry &sprites = SpriteRegistry::Default());
  ~UIRenderer();
  UIRenderer(const UIRenderer &) = delete;
  UIRenderer &operator=(const UIRenderer &) = delete;

  // Brings the canvases up to date (layout included) and draws them over what the frame holds.
  // The frame stands for the whole screen; a frame of another size than the screen is scaled.
  void Draw(const Scene &scene, FrameBuffer &frame);
  void DrawCanvas(const ui::Canvas &canvas, FrameBuffer &frame);

  // Brings the canvases up to date and makes the frame show them over `background` (straight
  // 0xAARRGGBB), repainting only what changed since the last call. The frame must hold what that
  // call left in it. Returns the pixels repainted: none when nothing changed; the whole frame on the
  // first call, for another frame or background, after Invalidate() and when sprites are registered.
  const PixelRects &Render(const Scene &scene, FrameBuffer &frame, std::uint32_t background);
  // The next Render repaints everything.
  void Invalidate();

  // Frames a leading graphic must stay unchanged before the background layer takes it.
  static constexpr int kSettleFrames = 20;

private:
  // Paints everything the order draws over what the frame holds.
  void DrawAll(const DrawOrder &order, FrameBuffer &frame);
  // Repaints the frame where the damage is and settles the background layer.
  void Repaint(FrameBuffer &frame, const PixelRects &damage);
  void UpdateBackgroundLayer();
  // Paints the list's items [first, end) onto the background layer, only inside `only` when given
  // (the layer then shows the background colour and the items up to `end` there).
  void PaintLayer(const DisplayList &list, std::size_t first, std::size_t end, const PixelRect *only);
  void Paint(cairo_t *cr, const DisplayList &list, const DrawItem &item);
  // Draws the graphic's shape in its local space (y-down from the pivot) in the colour.
  void DrawGraphic(cairo_t *cr, const DrawItem &item, ui::Color color, bool wholePixelClip);
  void DrawImage(cairo_t *cr, const ui::Image &image, const ui::Rect &r, ui::Color color,
                 bool wholePixelClip);
  // A picture of pixels stretched over the rect, faded by the colour's alpha.
  static void DrawPixels(cairo_t *cr, const ui::RawImage &image, const ui::Rect &r, ui::Color color);
  void DrawText(cairo_t *cr, const ui::Text &text, const ui::Rect &r, ui::Color color);
  void DropLayer();

  SpriteRegistry &sprites_;
  DrawOrder order_;
  DisplayList list_;
  FrameHistory history_;
  FrameHistory::Comparison compared_;
  PixelRects damage_;

  // The frame Render keeps up to date, and what it was painted over.
  const FrameBuffer *target_ = nullptr;
  int target_width_ = 0;
  int target_height_ = 0;
  std::uint32_t background_ = 0;
  std::uint64_t sprites_version_ = 0;
  bool invalid_ = true;
  // The background colour and the first `layer_items_` graphics of the last frame, painted once.
  cairo_surface_t *layer_ = nullptr;
  std::size_t layer_items_ = 0;
};

} // namespace platform::render
