/*
 * Lays children out one after another on one axis and independently of each other on the other
 * axis. The calculation pass combines the children's sizes into the group's own and stores them;
 * the placing pass reads those totals back to share out the actual size, so it must run after the
 * calculation for the same axis. Both passes take child sizes from the same helper, which keeps
 * them in agreement.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform *child, int axis) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutSizes s;
  if (control) {
    s = GetLayoutSizes(child->gameObject(), axis);
  } else {
    // An uncontrolled child keeps its own size, so minimum and preferred are equal and its slot
    // cannot shrink below it.
    s.min = s.preferred = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
  }
  // Forced expansion gives a share of spare space even to a child that asked for none; a larger
  // weight is kept.
  if (expand)
    s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  const bool across = vertical_ != (axis == 1); // the axis the children do not follow each other on
  LayoutSizes total{pad, pad, 0};
  const auto children = RectChildren();
  for (RectTransform *child : children) {
    const LayoutSizes s = ChildSizes(child, axis);
    if (across) {
      total.min = std::max(total.min, s.min + pad);
      total.preferred = std::max(total.preferred, s.preferred + pad);
      total.flexible = std::max(total.flexible, s.flexible);
    } else {
      total.min += s.min + spacing;
      total.preferred += s.preferred + spacing;
      total.flexible += s.flexible;
    }
  }
  // The loop added spacing after each child, but three children have only two gaps, so the last
  // one is taken off.
  if (!across && !children.empty()) {
    total.min -= spacing;
    total.preferred -= spacing;
  }
  total.preferred = std::max(total.min, total.preferred);
  SetSizes(axis, total);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  RectTransform *rt = OwnRect();
  if (!rt)
    return;
  const float size = axis == 0 ? rt->rect().width : rt->rect().height;
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float alignment = AlignmentOnAxis(axis);
  const bool across = vertical_ != (axis == 1);
  const float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
  auto children = RectChildren();
  if (across) {
    for (RectTransform *child : children) {
      const LayoutSizes s = ChildSizes(child, axis);
      const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
      const float start = StartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        // The slot may be larger than a child that keeps its size; alignment then splits the
        // difference.
        const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        SetChildAlongAxis(child, axis, start + (required - own) * alignment);
      }
    }
    return;
  }
  const LayoutSizes total = Sizes(axis);
  const float pad_start = axis == 0 ? padding.left : padding.top;
  float pos = pad_start;
  float flexible_multiplier = 0;
  const float surplus = size - total.preferred;
  if (surplus > 0) {
    // With no flexible child the whole block is aligned in the spare space. Otherwise weights
    // divide it: 100 spare units over weights 1 and 3 add 25 and 75.
    if (total.flexible == 0)
      pos = StartOffset(axis, total.preferred - (axis == 0 ? padding.horizontal() : padding.vertical()));
    else
      flexible_multiplier = surplus / total.flexible;
  }
  // Places each child between its minimum and preferred size: a group of minimum 100 and preferred
  // 300 given 200 yields 0.5, so a child of 20 to 60 gets 40. Equal totals would divide by zero
  // and leave it at 0.
  float lerp = 0;
  if (total.min != total.preferred)
    lerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
  // Totals do not depend on order, so reversing changes positions but not sizes.
  if (reverseArrangement)
    std::reverse(children.begin(), children.end());
  for (RectTransform *child : children) {
    const LayoutSizes s = ChildSizes(child, axis);
    float child_size = s.min + (s.preferred - s.min) * lerp;
    child_size += s.flexible * flexible_multiplier;
    if (control) {
      SetChildAlongAxis(child, axis, pos, child_size);
    } else {
      const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
      SetChildAlongAxis(child, axis, pos + (child_size - own) * alignment);
    }
    // Advances by the slot, not by the child's own size, so uncontrolled children stay in step
    // with the totals.
    pos += child_size + spacing;
  }
}

} // namespace platform::ui
