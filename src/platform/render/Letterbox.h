#pragma once
// Fits a frame into a window of another shape without stretching it, and maps window points back
// into frame pixels so input lands where the frame drew it.

#include <utility>

namespace platform::render {

struct Letterbox {
  // Where the frame lands in the window, in window pixels; empty when any size is not positive.
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int frame_w = 0;
  int frame_h = 0;

  static Letterbox Fit(int frame_w, int frame_h, int window_w, int window_h);

  bool empty() const { return w <= 0 || h <= 0; }

  // Window pixel position to frame pixels. Points on the bars map outside the frame, so a drag can
  // still be followed there; an empty letterbox maps everything to (0, 0).
  std::pair<float, float> ToFrame(float window_x, float window_y) const;
};

} // namespace platform::render
