#pragma once
// UTF-8 text in the rect: colour, font size, alignment, wrapping and, unless turned off, rich text
// (see RichText.h). Its preferred size comes from the text measurer, so layouts can fit it.

#include <memory>
#include <string>

#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIEvent.h"

namespace platform::render {
class TextLayout;
}

namespace platform::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// How far along an axis an alignment sits: 0, 0.5 or 1 from the left (axis 0) or the top (axis 1).
inline float AnchorFraction(TextAnchor anchor, int axis) {
  const int a = static_cast<int>(anchor);
  return static_cast<float>(axis == 0 ? a % 3 : a / 3) * 0.5f;
}

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic, public IPointerClickHandler, public IOptionalHandler {
public:
  std::string text;
  float fontSize = 14.0f;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Wraps at the rect's width when true; one line per paragraph otherwise.
  bool wrap = true;
  bool richText = true;
  float lineSpacing = 1.0f;
  // A click on a link run reports the link's id.
  UIEvent<const std::string &> onLinkClicked;

  Text();
  ~Text() override;

  // Size of the whole text unwrapped (width) and wrapped at the rect's width (height), in canvas units.
  float preferredWidth() const;
  float preferredHeight() const;
  // The link id under a canvas point, empty when none.
  std::string LinkAt(Vector2 canvas_point) const;
  // The width lines wrap at, in canvas units; 0 when not wrapping.
  float WrapWidth() const;
  // The text laid out at this wrap width (0 for one line per paragraph). Measuring, link hits and
  // drawing share it, so it is built again only when something it is laid out by has changed.
  const render::TextLayout &Layout(float wrap_width) const;

  // Clicks are taken only with link listeners and links in the text, so a button's label passes
  // them on to its button.
  bool HandlesEvents() const override;
  void OnPointerClick(PointerEventData &data) override;

private:
  struct CachedLayout {
    std::string key;
    std::unique_ptr<render::TextLayout> layout;
  };
  mutable CachedLayout layouts_[2]; // unwrapped and wrapped: layouts ask for both
};

} // namespace platform::ui
