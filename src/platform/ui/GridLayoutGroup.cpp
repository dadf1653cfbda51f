/*
 * Sizes and places children on a grid of equal cells. The calculation pass turns child count and
 * constraint into minimum and preferred sizes; the placing pass derives columns and rows from the
 * rect, aligns the block of used cells and sets each child's position and size. A flexible grid's
 * height follows from its current width, so the width must be settled before the height is
 * calculated.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {

// Rounds up so that a part-filled line counts: 7 children in lines of 3 need 3 lines.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

} // namespace

int GridLayoutGroup::CountAlong(int axis, int children, float size) const {
  const int count = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount)
    return axis == 0 ? count : CeilDiv(children, count);
  if (constraint == Constraint::FixedRowCount)
    return axis == 1 ? count : CeilDiv(children, count);
  const float cell = axis == 0 ? cellSize.x : cellSize.y;
  const float gap = axis == 0 ? spacing.x : spacing.y;
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  if (cell + gap <= 0)
    return INT_MAX;
  // One gap is added because n cells have only n - 1 gaps: 320 units with cells of 100 and gaps of
  // 10 give 330 / 110 = 3. The 0.001 keeps rounding from costing an exact fit its last cell.
  return std::max(1, static_cast<int>(std::floor((size - pad + gap + 0.001f) / (cell + gap))));
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  const int n = static_cast<int>(RectChildren().size());
  const int count = std::max(1, constraintCount);
  LayoutSizes s;
  if (axis == 0) {
    // A flexible grid can shrink to one column but prefers a near-square: 10 children ask for 4
    // columns.
    int min_cols = 1, pref_cols = static_cast<int>(std::ceil(std::sqrt(double(n))));
    if (constraint == Constraint::FixedColumnCount)
      min_cols = pref_cols = count;
    else if (constraint == Constraint::FixedRowCount)
      min_cols = pref_cols = CeilDiv(n, count);
    s.min = padding.horizontal() + (cellSize.x + spacing.x) * min_cols - spacing.x;
    s.preferred = padding.horizontal() + (cellSize.x + spacing.x) * pref_cols - spacing.x;
  } else {
    int rows = 0;
    if (constraint == Constraint::FixedColumnCount) {
      rows = CeilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
      rows = count;
    } else {
      RectTransform *rt = OwnRect();
      const int cols = CountAlong(0, n, rt ? rt->rect().width : 0.0f);
      rows = CeilDiv(n, cols);
    }
    s.min = s.preferred = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
  }
  s.preferred = std::max(s.min, s.preferred);
  SetSizes(axis, s);
}

void GridLayoutGroup::SetLayout(int axis) {
  if (axis != 1)
    return;
  RectTransform *rt = OwnRect();
  if (!rt)
    return;
  const auto children = RectChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0)
    return;
  const Rect r = rt->rect();
  int cols = CountAlong(0, n, r.width);
  int rows = CountAlong(1, n, r.height);
  int per_main, actual_x, actual_y;
  if (startAxis == Axis::Horizontal) {
    per_main = std::max(1, cols);
    // Counts only cells in use, so 3 children in a row with room for 5 are aligned as a block of
    // 3.
    actual_x = std::clamp(cols, 1, n);
    actual_y = std::clamp(rows, 1, CeilDiv(n, per_main));
  } else {
    per_main = std::max(1, rows);
    actual_y = std::clamp(rows, 1, n);
    actual_x = std::clamp(cols, 1, CeilDiv(n, per_main));
  }
  const float required_x = actual_x * cellSize.x + (actual_x - 1) * spacing.x;
  const float required_y = actual_y * cellSize.y + (actual_y - 1) * spacing.y;
  const float start_x = StartOffset(0, required_x);
  const float start_y = StartOffset(1, required_y);
  // Relies on the order of the Corner values: odd ones start at the right, the last two at the
  // bottom. With 7 children in 3 fixed columns filled horizontally, index 6 is column 0, row 2;
  // LowerRight mirrors it to column 2, row 0.
  const int corner = static_cast<int>(startCorner);
  for (int i = 0; i < n; ++i) {
    int x = startAxis == Axis::Horizontal ? i % per_main : i / per_main;
    int y = startAxis == Axis::Horizontal ? i / per_main : i % per_main;
    if (corner % 2 == 1)
      x = actual_x - 1 - x;
    if (corner / 2 == 1)
      y = actual_y - 1 - y;
    SetChildAlongAxis(children[static_cast<std::size_t>(i)], 0, start_x + (cellSize.x + spacing.x) * x,
                      cellSize.x);
    SetChildAlongAxis(children[static_cast<std::size_t>(i)], 1, start_y + (cellSize.y + spacing.y) * y,
                      cellSize.y);
  }
}

} // namespace platform::ui
