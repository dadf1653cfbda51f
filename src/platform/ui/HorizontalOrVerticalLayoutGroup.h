#pragma once
// Children in a row or a column, `spacing` apart. With childControlWidth/Height the group sets the
// children's sizes from their min, preferred and flexible sizes (childForceExpand makes each at
// least 1 flexible); otherwise it only places them.

#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
  float spacing = 0.0f;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool reverseArrangement = false;

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
  LayoutSizes ChildSizes(RectTransform *child, int axis) const;
  bool vertical_;
};

} // namespace platform::ui
