/*
 * Measures text and finds clicked links through layouts cached by Layout, so both see the same
 * line breaks. A click goes from canvas point to local point to layout point, and a link id found
 * there is passed to onLinkClicked.
 */
#include "platform/ui/Text.h"

#include "platform/render/TextLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace platform::ui {

Text::Text() { color = Color(0.19607843f, 0.19607843f, 0.19607843f, 1.0f); }

// Defined here because TextLayout is only forward declared in the header, and destroying the
// cached unique_ptrs needs the complete type.
Text::~Text() = default;

float Text::WrapWidth() const {
  if (!wrap)
    return 0.0f;
  auto *rt = rectTransform();
  return rt ? rt->rect().width : 0.0f;
}

const render::TextLayout &Text::Layout(float wrap_width) const {
  // The key holds the inputs compared for reuse, floats as raw bytes. A new property that affects
  // layout must be added to it, or a stale layout is returned. The reference handed out lasts
  // until the same slot is rebuilt.
  std::string key = text;
  key += '\0';
  const float numbers[] = {fontSize, wrap_width, lineSpacing};
  key.append(reinterpret_cast<const char *>(numbers), sizeof numbers);
  key += static_cast<char>(fontStyle);
  key += static_cast<char>(alignment);
  key += richText ? 'r' : 'p';
  CachedLayout &entry = layouts_[wrap_width > 0 ? 1 : 0];
  if (!entry.layout || entry.key != key) {
    entry.layout = std::make_unique<render::TextLayout>(*this, wrap_width);
    entry.key = std::move(key);
  }
  return *entry.layout;
}

float Text::preferredWidth() const { return Layout(0.0f).size().x; }

float Text::preferredHeight() const { return Layout(WrapWidth()).size().y; }

std::string Text::LinkAt(Vector2 canvas_point) const {
  auto *rt = rectTransform();
  if (!rt)
    return {};
  const auto local = rt->InverseTransformPoint(canvas_point);
  const Rect r = rt->rect();
  if (!local || !r.Contains(*local))
    return {};
  const render::TextLayout &layout = Layout(WrapWidth());
  const Vector2 origin = layout.Origin(r.size());
  // Local y grows upwards but layout y grows down from the top edge. In a rect with yMax 10 and a
  // zero origin, local y 4 becomes 6.
  return layout.LinkAt({local->x - r.x - origin.x, r.yMax() - local->y - origin.y});
}

bool Text::HandlesEvents() const {
  if (!richText || onLinkClicked.GetListenerCount() == 0)
    return false;
  // Parsing comes last, after the cheap checks have ruled out plain text and text nobody listens
  // to.
  for (const auto &run : ParseRichText(text))
    if (!run.link.empty())
      return true;
  return false;
}

void Text::OnPointerClick(PointerEventData &data) {
  if (data.button != PointerButton::Left)
    return;
  const std::string id = LinkAt(data.position);
  if (!id.empty())
    onLinkClicked.Invoke(id);
}

} // namespace platform::ui
