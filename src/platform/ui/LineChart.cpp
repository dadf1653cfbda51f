/*
 * Draws a line chart with cairo as a sprite under a name unique to each chart. Redraw copies the
 * model into a drawer and registers it, so later model changes stay invisible until Redraw is
 * called again. DrawLineChart fits the plot around the measured value labels, then paints the
 * grid, the bottom labels and the series in that order, with the series on top.
 */
#include "platform/ui/LineChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/render/SpriteRegistry.h"

namespace platform::ui {

namespace {

int NextChartId() {
  static int next = 0;
  return ++next;
}

void Source(cairo_t *cr, Color c, Color tint) {
  cairo_set_source_rgba(cr, c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
}

std::string ValueText(double v, double step) {
  char buf[64];
  // Uses as many decimals as the step needs: a step of 0.05 gives ceil(1.3) = 2, while steps of 1
  // or more print whole numbers.
  if (step >= 1 || step <= 0)
    std::snprintf(buf, sizeof buf, "%.0f", v);
  else
    std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(std::ceil(-std::log10(step))), v);
  std::string s = buf;
  return s == "-0" ? "0" : s;
}

double TextWidth(cairo_t *cr, const std::string &s) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  return e.x_advance;
}

} // namespace

LineChart::LineChart() { sprite = "line_chart#" + std::to_string(NextChartId()); }

LineChart::~LineChart() {
  // The registry outlives every chart: leave it a drawer that holds nothing.
  render::SpriteRegistry::Default().Register(sprite, [](cairo_t *, double, double, double, double, Color) {});
}

void LineChart::Redraw() {
  ++redraws_;
  // The drawer shares this snapshot and doesn't capture the chart itself, so it can run without
  // reading the live model.
  auto shot = std::make_shared<const LineChartModel>(model_);
  render::SpriteRegistry::Default().Register(
      sprite, [shot](cairo_t *cr, double x, double y, double w, double h, Color tint) {
        // Tints a copy, since the snapshot serves each later draw and must keep its own colours.
        LineChartModel tinted = *shot;
        if (tint.r != 1 || tint.g != 1 || tint.b != 1 || tint.a != 1)
          for (Color *c : {&tinted.lineColor, &tinted.gridColor, &tinted.zeroColor, &tinted.textColor})
            *c = Color(c->r * tint.r, c->g * tint.g, c->b * tint.b, c->a * tint.a);
        DrawLineChart(cr, tinted, x, y, w, h);
      });
}

// Rounds range / maxLines up to 1, 2, 5 or 10 times a power of ten. For a range of 100 and 6
// lines, the raw 16.7 has power 10, so the step is 20. An unusable range or line count gives 0.
double RoundGridStep(double range, int maxLines) {
  if (!(range > 0) || !std::isfinite(range) || maxLines < 1)
    return 0;
  const double raw = range / maxLines;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  // The small tolerance keeps a raw step that is already round from being pushed to the next size
  // by rounding error.
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw * (1 - 1e-9))
      return m * power;
  return 10 * power;
}

// Returns how many entries to advance between drawn labels: a width of 42 at spacing 10 needs (42
// + 8) / 10 = 5. The largest int stands for drawing only the first label.
int LabelStride(double spacing, double labelWidth) {
  if (!(spacing > 0) || !std::isfinite(spacing))
    return std::numeric_limits<int>::max();
  if (!(labelWidth > 0))
    return 1;
  // Keep a small gap between neighbours.
  const double needed = (labelWidth + 8) / spacing;
  // Compared as a double first, because converting a value beyond int's range is undefined.
  return needed >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                   : std::max(1, static_cast<int>(std::ceil(needed)));
}

void DrawLineChart(cairo_t *cr, const LineChartModel &m, double x, double y, double w, double h) {
  if (!(w > 0 && h > 0) || !std::isfinite(x + y + w + h))
    return;
  // Makes the axis usable: non-finite bounds become 0 to 1, reversed ones are swapped, and equal
  // ones are opened by 1 so that yOf doesn't divide by zero.
  double lo = m.axisMin, hi = m.axisMax;
  if (!std::isfinite(lo) || !std::isfinite(hi))
    lo = 0, hi = 1;
  if (hi < lo)
    std::swap(lo, hi);
  if (hi == lo)
    hi = lo + 1;
  const Color none = Color::white();

  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, m.fontSize);

  // Allows about one grid interval per three font heights, and at least two: 200 high at font size
  // 12 gives 5.
  const double step = RoundGridStep(hi - lo, std::max(2, static_cast<int>(h / (m.fontSize * 3))));
  // The first multiple of the step at or above the lower bound: -37 with step 20 starts at -20.
  // The tolerance keeps a bound that is itself a multiple.
  const double first = std::ceil(lo / step - 1e-9) * step;
  // The value labels are measured before anything is drawn because the widest one decides where
  // the plot's left edge lies.
  double valueWidth = 0;
  for (double v = first; v <= hi + step * 1e-9; v += step)
    valueWidth = std::max(valueWidth, TextWidth(cr, ValueText(v, step)));
  const double left = x + valueWidth + 10, right = x + w - 10;
  const double top = y + m.fontSize, bottom = y + h - m.fontSize * 2;
  // Too little room for a plot; the early exit still has to balance cairo_save.
  if (!(right > left && bottom > top)) {
    cairo_restore(cr);
    return;
  }
  // Maps the lower bound to the bottom and the upper to the top, as y runs down here. With bottom
  // 180, top 20 and an axis of 0 to 100, the value 25 lands at 140.
  const auto yOf = [&](double v) { return bottom - (v - lo) / (hi - lo) * (bottom - top); };

  // Grid and value labels.
  cairo_set_line_width(cr, 1);
  for (double v = first; v <= hi + step * 1e-9; v += step) {
    // The half pixel centres a one-pixel line on a single pixel row instead of spreading it over
    // two.
    const double gy = std::round(yOf(v)) + 0.5;
    // Repeated addition may leave a tiny remainder instead of 0, so zero is recognised by
    // closeness, and the label is then printed from an exact 0.
    const bool zero = std::abs(v) < step * 1e-6;
    Source(cr, zero ? m.zeroColor : m.gridColor, none);
    cairo_set_line_width(cr, zero ? 2 : 1);
    cairo_move_to(cr, left, gy);
    cairo_line_to(cr, right, gy);
    cairo_stroke(cr);
    const std::string text = ValueText(zero ? 0 : v, step);
    Source(cr, m.textColor, none);
    cairo_move_to(cr, left - 6 - TextWidth(cr, text), gy + m.fontSize * 0.35);
    cairo_show_text(cr, text.c_str());
  }
  // Points and labels share one x scale set by the longer list, so equal indices line up. A single
  // entry sits in the middle.
  const std::size_t n = std::max(m.points.size(), m.labels.size());
  const double spacing = n > 1 ? (right - left) / static_cast<double>(n - 1) : 0;
  const auto xOf = [&](std::size_t i) { return n > 1 ? left + spacing * static_cast<double>(i) : (left + right) / 2; };

  // Bottom labels: every stride-th, each held inside the plot's width.
  if (!m.labels.empty()) {
    // Measuring every one of thousands of labels would cost more than drawing the chart: measure
    // the longest few by length, with a margin for wider letters.
    std::size_t longest = 0;
    for (const std::string &label : m.labels)
      longest = std::max(longest, label.size());
    double widest = 0;
    int measured = 0;
    // Length is counted in bytes, and at most eight labels of the greatest length are measured.
    for (std::size_t i = 0; i < m.labels.size() && measured < 8; ++i)
      if (m.labels[i].size() == longest) {
        widest = std::max(widest, TextWidth(cr, m.labels[i]));
        ++measured;
      }
    widest *= 1.15;
    // With a single entry the spacing is 0, which LabelStride would take as unusable, so the
    // stride is set directly.
    const int stride = n > 1 ? LabelStride(spacing, widest) : 1;
    Source(cr, m.textColor, none);
    for (std::size_t i = 0; i < m.labels.size(); i += static_cast<std::size_t>(stride)) {
      const double tw = TextWidth(cr, m.labels[i]);
      const double lx = std::clamp(xOf(i) - tw / 2, x, x + w - tw);
      cairo_move_to(cr, lx, bottom + m.fontSize * 1.4);
      cairo_show_text(cr, m.labels[i].c_str());
      if (stride == std::numeric_limits<int>::max())
        break;
    }
  }

  if (m.dataOn && !m.points.empty()) {
    Source(cr, m.lineColor, none);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Non-finite values are drawn at 0. Finite ones aren't limited to the axis: those beyond it
    // fall outside the plot and are cut only at the chart's rectangle.
    const auto clampY = [&](float v) { return yOf(std::isfinite(v) ? v : 0.0); };
    const double columns = std::max(1.0, std::floor(right - left));
    // A plot 400 pixels wide switches to the per-column form above 800 points, which bounds the
    // path's size by the width rather than by the point count.
    if (static_cast<double>(m.points.size()) > columns * 2) {
      // One stroke per pixel column from its lowest to its highest point, joined to the next.
      std::size_t i = 0;
      bool started = false;
      while (i < m.points.size()) {
        const double col = std::floor(xOf(i) - left);
        double mn = std::numeric_limits<double>::max(), mx = std::numeric_limits<double>::lowest();
        double firstY = 0, lastY = 0;
        bool any = false;
        // The test repeats the expression that produced col, so point i itself always matches and
        // the outer loop moves forward.
        for (; i < m.points.size() && std::floor(xOf(i) - left) == col; ++i) {
          if (!m.points[i].shown)
            continue;
          const double py = clampY(m.points[i].value);
          if (!any)
            firstY = py;
          lastY = py;
          mn = std::min(mn, py);
          mx = std::max(mx, py);
          any = true;
        }
        // A column with no shown points adds nothing, so the line runs straight across the gap.
        if (!any)
          continue;
        const double px = left + col + 0.5;
        if (started)
          cairo_line_to(cr, px, firstY);
        else
          cairo_move_to(cr, px, firstY);
        // Entering at the first point and leaving at the last keeps the joins to neighbouring
        // columns true, while the stroke between mn and mx preserves spikes. Since y runs down, mn
        // is the highest value.
        cairo_line_to(cr, px, mn);
        cairo_line_to(cr, px, mx);
        cairo_line_to(cr, px, lastY);
        started = true;
      }
      cairo_stroke(cr);
    } else {
      bool started = false;
      for (std::size_t i = 0; i < m.points.size(); ++i) {
        if (!m.points[i].shown)
          continue;
        // Hidden points don't break the line; the shown ones on either side are joined.
        if (started)
          cairo_line_to(cr, xOf(i), clampY(m.points[i].value));
        else
          cairo_move_to(cr, xOf(i), clampY(m.points[i].value));
        started = true;
      }
      // A lone shown point leaves only a move_to, which strokes nothing, so a single-point series
      // is visible through its dot alone.
      cairo_stroke(cr);
      // Dots only where they stand apart.
      if (spacing >= 6 || m.points.size() == 1)
        for (std::size_t i = 0; i < m.points.size(); ++i) {
          if (!m.points[i].shown)
            continue;
          cairo_new_sub_path(cr);
          cairo_arc(cr, xOf(i), clampY(m.points[i].value), 3, 0, 2 * M_PI);
          cairo_fill(cr);
        }
    }
  }
  cairo_restore(cr);
}

} // namespace platform::ui
