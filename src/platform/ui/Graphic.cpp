/*
 * Decides whether a canvas point hits a graphic: it must lie in the graphic's own rect and in that
 * of each enabled mask above it.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

RectTransform *Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::Raycast(Vector2 canvas_point) const {
  auto *rt = rectTransform();
  if (!rt || !rt->ContainsWorldPoint(canvas_point))
    return false;
  // Starts at the parent, so a mask on the graphic's own object does not clip it.
  for (GameObject *g = gameObject()->parent(); g; g = g->parent()) {
    auto *mask = g->GetComponent<RectMask2D>();
    if (!mask || !mask->enabled())
      continue;
    auto *mask_rect = g->GetComponent<RectTransform>();
    if (mask_rect && !mask_rect->ContainsWorldPoint(canvas_point))
      return false;
  }
  return true;
}

} // namespace platform::ui
