/*
 * Gives concrete layout groups their shared steps: choosing the children that take part, finding
 * where aligned content starts, and writing a child's position and size through its anchors.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

std::vector<RectTransform *> LayoutGroup::RectChildren() const {
  std::vector<RectTransform *> out;
  for (GameObject *child : gameObject()->children()) {
    if (!child->activeInHierarchy())
      continue;
    auto *rt = child->GetComponent<RectTransform>();
    if (!rt)
      continue;
    // A disabled LayoutElement has no say, so its ignoreLayout doesn't remove the child.
    if (auto *e = child->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout)
      continue;
    out.push_back(rt);
  }
  return out;
}

RectTransform *LayoutGroup::OwnRect() const { return GetComponent<RectTransform>(); }

float LayoutGroup::AlignmentOnAxis(int axis) const { return AnchorFraction(childAlignment, axis); }

float LayoutGroup::StartOffset(int axis, float required_without_padding) const {
  const float required = required_without_padding + (axis == 0 ? padding.horizontal() : padding.vertical());
  RectTransform *rt = OwnRect();
  const float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.0f;
  // In a 200 wide rect with 10 padding on each side, content of 100 at alignment 0.5 starts at 10
  // + (200 - 120) * 0.5 = 50. Content too large makes the spare space negative, so it overflows
  // according to the alignment.
  return (axis == 0 ? padding.left : padding.top) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform *child, int axis, float pos, float size) {
  Vector2 amin = child->anchorMin(), amax = child->anchorMax(), sd = child->sizeDelta(),
          ap = child->anchoredPosition();
  const Vector2 pivot = child->pivot();
  // Left edge for widths; top edge for heights (canvas y runs up).
  if (axis == 0) {
    amin.x = amax.x = 0;
    sd.x = size;
    ap.x = pos + size * pivot.x;
  } else {
    // Anchoring to the top makes positions negative going down: pos 10, size 20 and pivot 0.5 give
    // y = -20. The x values are written back as read, so the height pass keeps the widths.
    amin.y = amax.y = 1;
    sd.y = size;
    ap.y = -pos - size * (1 - pivot.y);
  }
  child->set_anchorMin(amin);
  child->set_anchorMax(amax);
  child->set_sizeDelta(sd);
  child->set_anchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(RectTransform *child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, axis == 0 ? child->sizeDelta().x : child->sizeDelta().y);
}

} // namespace platform::ui
