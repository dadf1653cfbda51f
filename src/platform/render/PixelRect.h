#pragma once
// A rectangle of whole frame pixels, [x0, x1) x [y0, y1), y-down: what a frame repaints and a
// window presents.

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::render {

struct PixelRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(width()) * height(); }
  bool Intersects(const PixelRect &o) const {
    return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
  PixelRect Intersection(const PixelRect &o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  // The smallest rectangle holding both; an empty one adds nothing.
  PixelRect Union(const PixelRect &o) const {
    if (empty())
      return o;
    if (o.empty())
      return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  bool operator==(const PixelRect &) const = default;

  // The whole pixels a box of device coordinates touches, grown by `margin` pixels; empty for a box
  // that is not finite.
  static PixelRect Around(double x0, double y0, double x1, double y1, int margin) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
      return {};
    // Held far inside int so that growing and clipping cannot overflow.
    auto whole = [](double v) { return std::clamp(v, -1.0e9, 1.0e9); };
    return {static_cast<int>(std::floor(whole(x0))) - margin,
            static_cast<int>(std::floor(whole(y0))) - margin, static_cast<int>(std::ceil(whole(x1))) + margin,
            static_cast<int>(std::ceil(whole(y1))) + margin};
  }
};

using PixelRects = std::vector<PixelRect>;

} // namespace platform::render
