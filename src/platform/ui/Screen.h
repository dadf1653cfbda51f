#pragma once
// The screen the canvases scale to, in pixels (y-down, as the frame buffer), and its safe area.
// The app sets it from the frame; tests set it to what they need.

#include <optional>

#include "platform/ui/Geometry.h"

namespace platform::ui {

class Screen {
public:
  static int width() { return width_; }
  static int height() { return height_; }
  // Sizes below one pixel are taken as one. Resets the safe area to the whole screen.
  static void SetSize(int width, int height);
  // In screen pixels, y-up from the bottom-left as a safe area is usually given.
  static Rect safeArea() { return safe_area_ ? *safe_area_ : Rect(0, 0, float(width_), float(height_)); }
  static void SetSafeArea(Rect area) { safe_area_ = area; }

private:
  static inline int width_ = 1920;
  static inline int height_ = 1080;
  static inline std::optional<Rect> safe_area_;
};

} // namespace platform::ui
