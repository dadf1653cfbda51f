#include "platform/render/PlaceholderScene.h"

#include <algorithm>

namespace platform::render {

void DrawPlaceholderScene(FrameBuffer &frame) {
  frame.Clear(kFeltColor);
  const int w = frame.width();
  const int h = frame.height();
  const int shorter = std::min(w, h);
  const int line = std::max(1, shorter / 200);
  const int inset = std::max(line, shorter / 40);
  // Too small to fit a border inside the felt: leave it plain.
  if (w <= 2 * (inset + line) || h <= 2 * (inset + line))
    return;

  cairo_t *cr = frame.context();
  // Drawn in whole device pixels whatever transform or clip the caller left on the context.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_reset_clip(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // Whole-pixel rectangles filled with even-odd give crisp edges without antialiasing.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, inset, inset, w - 2 * inset, h - 2 * inset);
  cairo_rectangle(cr, inset + line, inset + line, w - 2 * (inset + line), h - 2 * (inset + line));
  cairo_set_source_rgb(cr, ((kRailColor >> 16) & 0xFF) / 255.0, ((kRailColor >> 8) & 0xFF) / 255.0,
                       (kRailColor & 0xFF) / 255.0);
  cairo_fill(cr);
  cairo_restore(cr);
}

} // namespace platform::render
