/*
 * Changes the shared size and drops the safe area, so SetSafeArea has to come after SetSize.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

namespace platform::ui {

void Screen::SetSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  safe_area_.reset();
}

} // namespace platform::ui
