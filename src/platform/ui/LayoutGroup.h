#pragma once
// The base of layout groups: they place their active children (leaving out those that ignore
// layout) inside their own rect less `padding`, aligned by `childAlignment`. Layout runs one axis
// at a time, widths first: sizes are gathered from the leaves up, then set from the root down.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace platform::ui {

class RectTransform;

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

// The sizes a layout reads from an object along one axis.
struct LayoutSizes {
  float min = 0.0f;
  float preferred = 0.0f;
  float flexible = 0.0f;
};

class LayoutGroup : public Component {
public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Gathers this group's own sizes along the axis (0 width, 1 height) from its children's.
  virtual void CalculateLayoutInput(int axis) = 0;
  // Places and sizes the children along the axis.
  virtual void SetLayout(int axis) = 0;
  const LayoutSizes &Sizes(int axis) const { return sizes_[axis]; }

protected:
  std::vector<RectTransform *> RectChildren() const;
  RectTransform *OwnRect() const;
  float AlignmentOnAxis(int axis) const;
  // Where content of this size (padding left out) starts along the axis, from the left or the top.
  float StartOffset(int axis, float required_without_padding) const;
  // Puts the child `pos` from the parent's left (axis 0) or top (axis 1) edge, with this size.
  static void SetChildAlongAxis(RectTransform *child, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform *child, int axis, float pos);
  void SetSizes(int axis, LayoutSizes sizes) { sizes_[axis] = sizes; }

private:
  LayoutSizes sizes_[2];
};

} // namespace platform::ui
