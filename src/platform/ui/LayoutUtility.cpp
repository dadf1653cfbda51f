/*
 * Resolves an object's sizes in layers: an enabled group wins over text on the same object, text
 * supplies only a preferred size, and without either all three start at zero.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

namespace platform::ui {

LayoutSizes GetLayoutSizes(const GameObject *object, int axis) {
  LayoutSizes s;
  if (auto *group = object->GetComponent<LayoutGroup>(); group && group->enabled()) {
    s = group->Sizes(axis);
  } else if (auto *text = object->GetComponent<Text>(); text && text->enabled()) {
    s.preferred = axis == 0 ? text->preferredWidth() : text->preferredHeight();
  }
  if (auto *e = object->GetComponent<LayoutElement>(); e && e->enabled()) {
    const float min = axis == 0 ? e->minWidth : e->minHeight;
    const float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
    const float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    // Zero is a real override; only negative values keep the size found above.
    if (min >= 0)
      s.min = min;
    if (preferred >= 0)
      s.preferred = preferred;
    if (flexible >= 0)
      s.flexible = flexible;
  }
  // Done after the overrides, so min 50 with preferred 30 yields preferred 50.
  s.preferred = std::max(s.min, s.preferred);
  return s;
}

} // namespace platform::ui
