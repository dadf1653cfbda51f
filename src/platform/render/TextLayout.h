#pragma once
// Lays out a Text with Pango: its rich-text runs become Pango attributes (never Pango markup, so
// no text reaches a markup parser), in canvas units, on one shared context with hinting off so
// sizes do not depend on the screen's scale. Fonts: DejaVu Sans.

#include <pango/pangocairo.h>

#include <string>

#include "platform/ui/Geometry.h"
#include "platform/ui/Text.h"

namespace platform::render {

class TextLayout {
public:
  // Wraps at `wrap_width` canvas units when it is above 0.
  TextLayout(const ui::Text &text, float wrap_width);
  ~TextLayout();
  TextLayout(const TextLayout &) = delete;
  TextLayout &operator=(const TextLayout &) = delete;

  PangoLayout *layout() const { return layout_; }
  // The laid-out text's size, in canvas units.
  ui::Vector2 size() const;
  // The link id at a point of the layout (origin at its top-left, y-down), empty when none.
  std::string LinkAt(ui::Vector2 point) const;
  // Where the layout's top-left goes in a rect of this size (y-down, from the rect's top-left)
  // for the text's alignment.
  ui::Vector2 Origin(ui::Vector2 rect_size) const;

  static PangoContext *SharedContext();

private:
  struct LinkRange {
    int begin;
    int end;
    std::string id;
  };
  const ui::Text &text_;
  PangoLayout *layout_;
  std::vector<LinkRange> links_;
};

} // namespace platform::render
