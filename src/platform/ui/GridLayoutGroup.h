#pragma once
// Children in cells of `cellSize`, `spacing` apart, filled along `startAxis` from `startCorner`;
// the column or row count is fixed by the constraint or follows from the rect's size.

#include "platform/ui/Geometry.h"
#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

class GridLayoutGroup : public LayoutGroup {
public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInput(int axis) override;
  // Cells are placed once both axes are known, in the height pass.
  void SetLayout(int axis) override;

private:
  int CountAlong(int axis, int children, float size) const;
};

} // namespace platform::ui
