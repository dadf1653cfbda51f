#include "platform/ui/Text.h"

#include "platform/render/TextLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace platform::ui {

float Text::WrapWidth() const {
  if (!wrap)
    return 0.0f;
  auto *rt = rectTransform();
  return rt ? rt->rect().width : 0.0f;
}

float Text::preferredWidth() const { return render::TextLayout(*this, 0.0f).size().x; }

float Text::preferredHeight() const { return render::TextLayout(*this, WrapWidth()).size().y; }

std::string Text::LinkAt(Vector2 canvas_point) const {
  auto *rt = rectTransform();
  if (!rt)
    return {};
  const auto local = rt->InverseTransformPoint(canvas_point);
  const Rect r = rt->rect();
  if (!local || !r.Contains(*local))
    return {};
  const render::TextLayout layout(*this, WrapWidth());
  const Vector2 origin = layout.Origin(r.size());
  return layout.LinkAt({local->x - r.x - origin.x, r.yMax() - local->y - origin.y});
}

bool Text::HandlesEvents() const {
  if (!richText || onLinkClicked.GetListenerCount() == 0)
    return false;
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
