#include "platform/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform::render {

Letterbox Letterbox::Fit(int frame_w, int frame_h, int window_w, int window_h) {
  Letterbox box;
  if (frame_w <= 0 || frame_h <= 0 || window_w <= 0 || window_h <= 0)
    return box;
  const double scale =
      std::min(static_cast<double>(window_w) / frame_w, static_cast<double>(window_h) / frame_h);
  // Rounded and clamped so the fitting side fills the window exactly and no side collapses to zero.
  box.w = std::clamp(static_cast<int>(std::lround(frame_w * scale)), 1, window_w);
  box.h = std::clamp(static_cast<int>(std::lround(frame_h * scale)), 1, window_h);
  box.x = (window_w - box.w) / 2;
  box.y = (window_h - box.h) / 2;
  box.frame_w = frame_w;
  box.frame_h = frame_h;
  return box;
}

std::pair<float, float> Letterbox::ToFrame(float window_x, float window_y) const {
  if (empty())
    return {0.0f, 0.0f};
  // Uses the drawn rectangle, not the ideal scale, so the mapping matches the pixels on screen.
  return {static_cast<float>((window_x - x) * static_cast<double>(frame_w) / w),
          static_cast<float>((window_y - y) * static_cast<double>(frame_h) / h)};
}

} // namespace platform::render
